#pragma once
// Records kept per fixed line and storey: columns and plinths. A fixed line
// without a record reads as an empty one (section or type 0).
#include "platform/nubrel/Gestioneelementi.h"

namespace nubrel {

template <class T>
class TPerFilo {
public:
    TPerFilo() : dati_(MaxPiani + 1) {}
    T Get(int filo, int piano) const
    {
        const auto& v = vantor::At(dati_, piano);
        if (filo < 1)
            vantor::LanciaRangeError(filo, 1, 1 << 30);
        return filo <= static_cast<int>(v.size()) ? v[static_cast<std::size_t>(filo - 1)] : T{};
    }
    T& Mut(int filo, int piano)
    {
        auto& v = vantor::At(dati_, piano);
        if (filo < 1 || filo > 100000)
            vantor::LanciaRangeError(filo, 1, 100000);
        if (static_cast<int>(v.size()) < filo)
            v.resize(static_cast<std::size_t>(filo));
        return v[static_cast<std::size_t>(filo - 1)];
    }
    // Last storey index holding a non-empty record, -1 when none.
    int getNumPiani() const
    {
        for (int s = MaxPiani; s >= 0; --s)
            for (const auto& r : dati_[static_cast<std::size_t>(s)])
                if (!(r == T{}))
                    return s;
        return -1;
    }
    std::vector<std::vector<T>>& Dati() { return dati_; }
    const std::vector<std::vector<T>>& Dati() const { return dati_; }

private:
    std::vector<std::vector<T>> dati_;
};

class TPilastri : public TPerFilo<TPilastro> {
public:
    TPilastro getPilastro(int filo, int piano) const { return Get(filo, piano); }
    bool eHZero(int filo, int piano) const { const auto p = Get(filo, piano); return p.Sezione > 0 && p.Altezza <= 0; }
    float quota(int filo, int piano) const { return Get(filo, piano).QuotaFin; }
    // Reference storey of the columns on a fixed line, the one whose column
    // carries the reinforcement of the line's zero-height columns: the
    // lowest storey with a column of some height; 0 when the line has none.
    int getPianoPilRifTipH0(int filo) const
    {
        for (int s = 1; s <= MaxPiani; ++s) {
            const auto p = Get(filo, s);
            if (p.Sezione > 0 && p.Altezza > 0)
                return s;
        }
        return 0;
    }
};

class TPlinti : public TPerFilo<TPlinto> {
public:
    TPlinto getPlinto(int filo, int piano) const { return Get(filo, piano); }
    bool esisteElemento(int filo, int piano) const { return Get(filo, piano).Tipo > 0; }
    // Soil column 1..10 of the plinth, < 1 none.
    int getStrato(int filo, int piano) const { return Get(filo, piano).ColonnaStrati; }
};

} // namespace nubrel
