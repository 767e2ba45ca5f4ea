#pragma once

namespace game {

/// The districts of the vending city. Saved as integers, and shown to the player by name, split into words.
enum class AreaType {
    None,
    Warehouse,
    SalarymanCentral,
    YakuzaRow,
    KomorebiHomes,
    OtakuAlley,
    TempleGrounds,
    UniversityWard,
    HarborMarket,
    RamenStreet,
    House,
    Market,
    Metro,
};

}  // namespace game
