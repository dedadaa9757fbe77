#include "modules/dorarca/UTabelleCombinazioniDorarCA.h"

#include <algorithm>
#include <cmath>

#include "modules/dorarca/UCarichiSolaiDorarCA.h"
#include "modules/dorarca/UFileDorarCA.h"
#include "modules/dorarca/UImpalcatiDorarCA.h"
#include "modules/dorarca/UPoligoniPianoDorarCA.h"
#include "modules/dorarca/UPianiRealiDorarCA.h"
#include "platform/nubrel/Combinazioni.h"
#include "platform/nubrel/Inputmovra.h"

namespace dorarca {

namespace {

double Modulo(const nubrel::TCarDist& c)
{
    return std::fabs(c.QxLoc) + std::fabs(c.QxGlob) + std::fabs(c.QyLoc) + std::fabs(c.QyGlob) + std::fabs(c.QzLoc) +
           std::fabs(c.QzGlob);
}

} // namespace

TCombinazioniPiani::TCombinazioniPiani() = default;
TCombinazioniPiani::~TCombinazioniPiani() = default;
TCombinazioniPiani::TCombinazioniPiani(TCombinazioniPiani&&) noexcept = default;
TCombinazioniPiani& TCombinazioniPiani::operator=(TCombinazioniPiani&&) noexcept = default;

bool TCombinazioniPiani::Neve() const { return std::find(CarNevPres.begin(), CarNevPres.end(), true) != CarNevPres.end(); }

TCombinazioniPiani PreparaCombinazioniPiani(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani)
{
    const auto& az = modello.DatiGenModello.StrutturaDatiGenerali.Azioni;
    std::vector<int> neve;
    for (int a = 1; a <= std::min<int>(az.NumAzioniUtente, nubrel::MaxAzioniUtente); ++a)
        if (az.Tipi[a] == 5)
            neve.push_back(a);
    TCombinazioniPiani r;
    const int np = modello.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    r.VetComb.resize(static_cast<std::size_t>(std::max(np, 0)) + 1);
    r.CarNevPres.assign(r.VetComb.size(), false);
    for (int s = 0; s <= np; ++s) {
        if (!piani.Valido(s) || piani.Fondazione(s))
            continue;
        auto t = std::make_unique<nubrel::TTabellaCombinazioni>();
        modello.DatiGenModello.GetCombinazioni(s, *t);
        r.VetComb[static_cast<std::size_t>(s)] = std::move(t);
        if (PuntiGrafoPiano(modello, s, GrafoPiantaPiano(modello, s)).Punti.empty())
            continue;
        bool n = false;
        for (const nubrel::TSolai* solai : {&modello.SolaiMaglie, &modello.SolaiPlatee})
            for (int k = 1; s <= solai->numPiani() && k <= solai->numElementi(s) && !n; ++k)
                n = CaricoMagliaNeve(modello, *solai, k, s) > 0;
        for (int k = 1; s <= modello.Carichi.numPiani() && k <= modello.Carichi.numElementi(s) && !n; ++k) {
            const auto c = modello.Carichi.getCarico(k, s);
            for (const int a : neve)
                n = n || Modulo(c.CarUtente[a]) > 0;
        }
        r.CarNevPres[static_cast<std::size_t>(s)] = n;
    }
    return r;
}

std::vector<TLivelloCombinazioni> LivelliCombinazioni(const TCombinazioniPiani& c)
{
    std::vector<TLivelloCombinazioni> v;
    // The tables list the decks above the base.
    for (std::size_t s = 1; s < c.VetComb.size(); ++s)
        if (c.VetComb[s])
            v.push_back({static_cast<int>(s), static_cast<bool>(c.CarNevPres[s])});
    return v;
}

std::vector<TLivelloCombinazioni> LivelliCombinazioni(const nubrel::TInputMovra& modello,
                                                      const TPianiRealiDorarCA& piani)
{
    return LivelliCombinazioni(PreparaCombinazioniPiani(modello, piani));
}

std::vector<std::string> TabellaCombinazioni(int numCombinazioni, const std::vector<TLivelloCombinazioni>& livelli,
                                             bool senzaNeveAccompagnante)
{
    std::string intestazione = "COMBO", numeri;
    for (const auto& l : livelli) {
        intestazione += ";IMP";
        numeri += ";" + std::to_string(l.Livello);
    }
    std::vector<std::string> righe{intestazione, numeri};
    if (numCombinazioni <= 0)
        return righe;
    std::string r1, r2, r3;
    for (const auto& l : livelli) {
        r1 += ";1";
        r2 += l.Neve && !senzaNeveAccompagnante ? ";2" : ";1";
        r3 += l.Neve ? ";3" : ";1";
    }
    std::vector<std::string> distinte;
    for (const auto* r : {&r1, &r2, &r3})
        if (std::find(distinte.begin(), distinte.end(), *r) == distinte.end())
            distinte.push_back(*r);
    for (std::size_t k = 0; k < distinte.size(); ++k)
        righe.push_back(std::to_string(k + 1) + distinte[k]);
    return righe;
}

void ScriviTabelleCombinazioni(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani,
                               const std::filesystem::path& cartella, std::vector<std::string>& log)
{
    ScriviTabelleCombinazioni(modello, PreparaCombinazioniPiani(modello, piani), cartella, log);
}

void ScriviTabelleCombinazioni(const nubrel::TInputMovra& modello, const TCombinazioniPiani& combinazioni,
                               const std::filesystem::path& cartella, std::vector<std::string>& log)
{
    const auto& dg = modello.DatiGenModello;
    const auto livelli = LivelliCombinazioni(combinazioni);
    struct TFamiglia {
        const char* Nome;
        int Tipo;
        bool SenzaNeve;
    };
    for (const TFamiglia f : {TFamiglia{"F2_CMB_STA_SLU", 0, false}, TFamiglia{"F2_CMB_STA_SLEr", 2, false},
                              TFamiglia{"F2_CMB_STA_SLEf", 3, false}, TFamiglia{"F2_CMB_STA_SLEp", 4, true}}) {
        const int n = dg.GetNumCombinazioniFisse(f.Tipo) + dg.getNumCombinazioniUtente(f.Tipo);
        SalvaTabellaDorarCA(TabellaCombinazioni(n, livelli, f.SenzaNeve), cartella / f.Nome, log);
    }
}

} // namespace dorarca
