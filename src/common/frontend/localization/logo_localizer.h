#pragma once

#include "common/core/prelude.h"

namespace game {

/// Gives the image on its object the logo of the player's language.
class LogoLocalizer : public Component {
public:
    SpritePtr logo_eng;
    SpritePtr logo_zh_simplified;
    SpritePtr logo_zh_trad;
    SpritePtr logo_jp;
    SpritePtr logo_kr;

    void ChangeSprite();

private:
    void OnStart() override { ChangeSprite(); }
    const SpritePtr& LogoFor(int languageIndex) const;
};

}  // namespace game
