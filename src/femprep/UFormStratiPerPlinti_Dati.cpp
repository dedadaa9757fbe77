#include "femprep/UFormStratiPerPlinti_Dati.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace femprep {

namespace {

std::string Numero(float v)
{
    std::ostringstream o;
    o << v;
    return o.str();
}

std::string MessaggioPasso()
{
    return "Passo mesh per pali: inserire un valore compreso tra " + Numero(PassoMeshMin) + " e " + Numero(PassoMeshMax) +
           " [cm], oppure 0";
}

} // namespace

std::vector<TRigaColonnaStrati> RigheColonneStrati(const vantor2::TDatiStrati& d)
{
    std::vector<TRigaColonnaStrati> r;
    const int nc = std::clamp<int>(d.NumColonne, 0, vantor2::TDatiStrati::MaxColonne);
    for (int i = 1; i <= nc; ++i) {
        const auto& c = d.Colonne[i];
        TRigaColonnaStrati riga{c.Nome, {}};
        const int ns = std::clamp<int>(c.NumStrati, 0, vantor2::TColStrato::MaxStrati);
        for (int k = 1; k <= ns; ++k) {
            if (k > 1)
                riga.Suggerimento += " - ";
            riga.Suggerimento += c.Strati[k].Nome;
        }
        r.push_back(std::move(riga));
    }
    return r;
}

const std::vector<std::string>& MetodiCalcoloMolle()
{
    static const std::vector<std::string> metodi{"Bowles", "Chiarugi & Maia"};
    return metodi;
}

bool KhVariabileAbilitato(int metodo)
{
    return metodo == 0;
}

std::string LeggiPassoMesh(const std::string& testo, float& valore)
{
    std::string t = testo;
    std::replace(t.begin(), t.end(), ',', '.');
    const auto primo = t.find_first_not_of(" \t");
    const auto ultimo = t.find_last_not_of(" \t");
    if (primo == std::string::npos)
        return MessaggioPasso();
    t = t.substr(primo, ultimo - primo + 1);
    char* fine = nullptr;
    errno = 0;
    const double v = std::strtod(t.c_str(), &fine);
    if (fine != t.c_str() + t.size() || errno != 0 || !std::isfinite(v))
        return MessaggioPasso();
    if (v != 0 && (v < PassoMeshMin || v > PassoMeshMax))
        return MessaggioPasso();
    valore = static_cast<float>(v);
    return {};
}

std::string ValidaScelteStratiPlinti(const TScelteStratiPlinti& s, const vantor2::TDatiStrati& d)
{
    const int nc = std::clamp<int>(d.NumColonne, 0, vantor2::TDatiStrati::MaxColonne);
    if (nc == 0)
        return "Colonna stratigrafica: nessuna colonna definita nei dati del terreno";
    // No line chosen: the column the model keeps for the plinths' model.
    const int col = s.NumCol > 0 ? s.NumCol : d.ColonnaFEM;
    if (col < 1 || col > nc)
        return "Colonna stratigrafica: scegliere una colonna tra 1 e " + std::to_string(nc);
    if (std::clamp<int>(d.Colonne[col].NumStrati, 0, vantor2::TColStrato::MaxStrati) == 0)
        return "Colonna stratigrafica: la colonna \"" + d.Colonne[col].Nome + "\" non ha strati";
    if (s.MetodoCalcolo >= MetodiCalcoloMolle().size())
        return "Metodo di calcolo: scegliere tra 0 (Bowles) e 1 (Chiarugi & Maia)";
    if (!std::isfinite(s.PassoMesh) || (s.PassoMesh != 0 && (s.PassoMesh < PassoMeshMin || s.PassoMesh > PassoMeshMax)))
        return MessaggioPasso();
    return {};
}

TOpzioniMollePlinto OpzioniDaScelte(const TScelteStratiPlinti& s)
{
    TOpzioniMollePlinto o;
    o.KH_TerrVariab = s.KH_TerrVariab;
    o.VincoloFissoFondo = s.VincoloFissoFondo;
    o.MetodoCalcolo = s.MetodoCalcolo;
    o.PassoMesh = s.PassoMesh > 0 ? s.PassoMesh : 25.0;
    return o;
}

} // namespace femprep
