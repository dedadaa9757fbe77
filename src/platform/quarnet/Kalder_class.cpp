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

const std::string& TKALDER_class::GetNomeAzioneFissa(int l) const
{
    if (l < 1 || l > GetNumAzioniFisse())
        throw vantor::ERangeError("Azione fissa " + std::to_string(l) + " assente nell'archivio");
    return nomiFisse_[static_cast<std::size_t>(l - 1)];
}

const std::string& TKALDER_class::getNomeAzioniUtente(int i) const
{
    if (i < 1 || i > static_cast<int>(nomiUtente_.size()))
        throw vantor::ERangeError("Azione utente " + std::to_string(i) + " assente nell'archivio");
    return nomiUtente_[static_cast<std::size_t>(i - 1)];
}

void TKALDER_class::ImpostaAzioni(const std::vector<std::string>& fisse, const std::vector<std::string>& utente)
{
    if (fisse.size() + utente.size() > static_cast<std::size_t>(MaxAzioni))
        throw vantor::ERangeError("Più di 50 azioni nell'archivio");
    nomiFisse_ = fisse;
    nomiUtente_ = utente;
}

void TKALDER_class::AggiungiFamiglia(const TFamigliaKalder& f)
{
    if (f.NumCombFisse < 0 || f.NumCombinazioni() > MaxCombinazioni)
        throw vantor::ERangeError("Più di 100 combinazioni nella famiglia " + f.Nome);
    famiglie_.push_back(f);
    coeff_.emplace_back(MaxAzioni, std::vector<float>(MaxCombinazioni, 0.0f));
}

void TKALDER_class::ImpostaCoefficiente(int f, int l, int m, float valore)
{
    if (f < 0 || f >= static_cast<int>(famiglie_.size()) || l < 1 || l > MaxAzioni || m < 1 || m > MaxCombinazioni)
        throw vantor::ERangeError("Coefficiente fuori dalle combinazioni dell'archivio");
    coeff_[static_cast<std::size_t>(f)][static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(m - 1)] = valore;
}

float TKALDER_class::Coefficiente(int f, int l, int m) const
{
    if (f < 0 || f >= static_cast<int>(famiglie_.size()) || l < 1 || l > MaxAzioni || m < 1 || m > MaxCombinazioni)
        return 0;
    return coeff_[static_cast<std::size_t>(f)][static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(m - 1)];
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
