#pragma once

#include <algorithm>
#include <vector>

namespace game {

/// Ordered records of one kind, each ticked off once it has been served.
template <class Record>
class Checklist {
public:
    Checklist() = default;
    explicit Checklist(const std::vector<const Record*>& records) : all(records), pending(records) {}

    const std::vector<const Record*>& All() const { return all; }
    const std::vector<const Record*>& Pending() const { return pending; }
    int Total() const { return static_cast<int>(all.size()); }
    int Remaining() const { return static_cast<int>(pending.size()); }
    bool IsDone() const { return pending.empty(); }

    bool IsPending(const Record* record) const { return std::ranges::count(pending, record) > 0; }

    /// Ticks off the first pending entry that passes the test. False when there is none.
    template <class Test>
    bool DeliverWhere(Test test) {
        const auto entry = std::ranges::find_if(pending, test);
        if (entry == pending.end()) return false;
        pending.erase(entry);
        return true;
    }
    bool Deliver(const Record* record) {
        return DeliverWhere([record](const Record* entry) { return entry == record; });
    }

    int TotalPrice() const {
        int price = 0;
        for (const Record* record : all) price += record ? record->basePrice : 0;
        return price;
    }

private:
    std::vector<const Record*> all;
    std::vector<const Record*> pending;
};

}  // namespace game
