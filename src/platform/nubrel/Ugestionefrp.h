#pragma once
// Strengthening records of members and nodes (FRP, steel jackets, straps),
// numbered from 1; a member or node names its record by number.
#include "platform/nubrel/Gestioneelementi.h"

namespace nubrel {

class TGestioneFrp {
public:
    int Conta() const { return static_cast<int>(frp_.size()); }
    TRecordFrp GetFrp(int indice) const { return vantor::AtDa(frp_, 1, indice); }
    std::vector<TRecordFrp>& Dati() { return frp_; }
    const std::vector<TRecordFrp>& Dati() const { return frp_; }

private:
    std::vector<TRecordFrp> frp_;
};

} // namespace nubrel
