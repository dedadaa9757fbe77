#include "modules/dorarca/UTabelleCombinazioniDorarCA.h"

#include <algorithm>
#include <cmath>

#include "modules/dorarca/UFileDorarCA.h"
#include "modules/dorarca/UPianiRealiDorarCA.h"
#include "platform/nubrel/Inputmovra.h"

namespace dorarca {

namespace {

double Modulo(const nubrel::TCarDist& c)
{
    return std::fabs(c.QxLoc) + std::fabs(c.QxGlob) + std::fabs(c.QyLoc) + std::fabs(c.QyGlob) + std::fabs(c.QzLoc) +
           std::fabs(c.QzGlob);
}

} // namespace

std::vector<TLivelloCombinazioni> LivelliCombinazioni(const nubrel::TInputMovra& modello,
                                                      const TPianiRealiDorarCA& piani)
{
    const auto& az = modello.DatiGenModello.StrutturaDatiGenerali.Azioni;
    std::vector<int> neve;
    for (int a = 1; a <= std::min<int>(az.NumAzioniUtente, nubrel::MaxAzioniUtente); ++a)
        if (az.Tipi[a] == 5)
            neve.push_back(a);
    std::vector<TLivelloCombinazioni> v;
    for (int s = 1; s <= modello.GestioneNodi.numPiani(); ++s) {
        if (!piani.Valido(s) || piani.Fondazione(s))
            continue;
        TLivelloCombinazioni l;
        l.Livello = s;
        // Snow rides on the floor panels, in the model on the floor loads
        // of their sides or on the panels themselves.
        for (int n = 1; n <= modello.Carichi.numElementi(s) && !l.Neve; ++n) {
            const auto c = modello.Carichi.getCarico(n, s);
            for (const int a : neve)
                l.Neve = l.Neve || Modulo(c.CarUtente[a]) > 0;
        }
        for (const nubrel::TSolai* solai : {&modello.SolaiMaglie, &modello.SolaiPlatee})
            for (int n = 1; n <= solai->numElementi(s) && !l.Neve; ++n) {
                const auto p = solai->getMaglia(n, s);
                for (const int a : neve)
                    l.Neve = l.Neve || Modulo(p.CarUtente[a]) > 0;
            }
        v.push_back(l);
    }
    return v;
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
                               const std::filesystem::path& cartella,
                               std::vector<std::string>& log)
{
    const auto& dg = modello.DatiGenModello;
    const auto livelli = LivelliCombinazioni(modello, piani);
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
