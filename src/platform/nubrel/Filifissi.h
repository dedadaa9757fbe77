#pragma once
// Fixed grid lines (numbered from 1) and frames (ordered lists of fixed lines).
#include <cmath>

#include "platform/nubrel/Gestioneelementi.h"

namespace nubrel {

class TFiliFissi {
public:
    int numFili() const { return static_cast<int>(fili_.size()); }
    TFilo getFilo(int n) const { return vantor::AtDa(fili_, 1, n); }
    int Identifica(float x, float y, float tolleranza) const
    {
        for (int i = 1; i <= numFili(); ++i) {
            const auto& f = fili_[static_cast<std::size_t>(i - 1)];
            if (std::abs(f.X - x) <= tolleranza && std::abs(f.Y - y) <= tolleranza)
                return i;
        }
        return 0;
    }
    std::vector<TFilo>& Dati() { return fili_; }
    const std::vector<TFilo>& Dati() const { return fili_; }

private:
    std::vector<TFilo> fili_;
};

class TTelai {
public:
    int numElems() const { return static_cast<int>(telai_.size()); }
    std::vector<int32_t> getFili(int i) const { return vantor::AtDa(telai_, 1, i); }
    bool appartengonoFFTelaio(int i, int f1, int f2) const
    {
        const auto& t = vantor::AtDa(telai_, 1, i);
        bool a = false, b = false;
        for (int f : t) { a = a || f == f1; b = b || f == f2; }
        return a && b;
    }
    std::vector<std::vector<int32_t>>& Dati() { return telai_; }
    const std::vector<std::vector<int32_t>>& Dati() const { return telai_; }

private:
    std::vector<std::vector<int32_t>> telai_;
};

} // namespace nubrel
