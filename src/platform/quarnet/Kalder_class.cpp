#include "platform/quarnet/Kalder_class.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/vantor/Errori.h"

namespace quarnet {

const TTipoSezioneKalder& TKALDER_class::getTip(int k) const
{
    if (k < 0 || k >= getNumTip())
        throw vantor::ERangeError("Tipo di sezione " + std::to_string(k + 1) + " assente nell'archivio");
    return tipi_[static_cast<std::size_t>(k)];
}

const TAstaKalder& TKALDER_class::getAsta(int i) const
{
    if (i < 0 || i >= getNumAste())
        throw vantor::ERangeError("Asta " + std::to_string(i + 1) + " assente nell'archivio");
    return aste_[static_cast<std::size_t>(i)];
}

void TKALDER_class::ImpostaMateriali(const TMaterialiKalder& m)
{
    const auto troppi = [](std::size_t n) { return n > static_cast<std::size_t>(TMaterialiKalder::MaxMateriali); };
    if (troppi(m.Cls.size()) || troppi(m.AcciaioCarp.size()) || troppi(m.AcciaioArm.size()) || troppi(m.Legno.size()))
        throw vantor::ERangeError("Più di 10 materiali di un tipo nell'archivio");
    materiali_ = m;
}

const std::array<const char*, 2> WdT_str_TyWood = {"Legno massiccio", "Legno lamellare incollato"};

std::string NomeTipoLegnoKalder(uint8_t tipo)
{
    return tipo < WdT_str_TyWood.size() ? WdT_str_TyWood[tipo] : "-";
}

std::string truncFloat(float x, int decimali)
{
    std::string s = fmt::format("{:.{}f}", static_cast<double>(x), std::max(0, decimali));
    // No "-0.00" for a value that rounds to zero.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
}

bool InArray(int n, const std::vector<int>& lista) { return std::find(lista.begin(), lista.end(), n) != lista.end(); }

void AddToVett(std::vector<int>& lista, int n) { lista.push_back(n); }

} // namespace quarnet
