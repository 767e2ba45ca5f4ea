#pragma once

#include "common/core/prelude.h"

namespace game {

/// One row of the low-stock list.
class LowStockItem : public Component {
public:
    Ref<Text> nameText;
    Ref<Text> stockText;

    void Setup(const std::string& ingredientName, int stock);
};

/// The summary's section on ingredients that are running low. Its object shows only while there are any.
class LowStockList : public Component {
public:
    Ref<Text> lowStockHeaderText;
    Ref<ScrollView> lowStockScrollRect;  ///< The rows go into its content.
    Template lowStockItemTemplate;       ///< Carries a `LowStockItem`.
    int lowStockThreshold = 5;           ///< What has less than this is listed.

    void UpdateLowStockUI();
};

}  // namespace game
