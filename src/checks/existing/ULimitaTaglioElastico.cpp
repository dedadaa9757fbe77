#include "checks/existing/ULimitaTaglioElastico.h"

#include <algorithm>
#include <cmath>

#include "checks/existing/USollecitazioniPGA_CA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace checks {

corlin::TSpettro CurvaElasticaSLV(const nubrel::TInputMovra& modello)
{
    return CurvaElasticaStatoLimite(modello, corlin::TV_SLV);
}

corlin::TSpettro CurvaElasticaVerticaleSLV(const nubrel::TInputMovra& modello)
{
    return CurvaElasticaVerticaleStatoLimite(modello, corlin::TV_SLV);
}

void LimitaTaglioEstremiElastico(const checkdata::TTabSollSezioni& elastico, checkdata::TTabSollSezioni& progetto)
{
    bool conforme = !progetto.empty() && elastico.size() == progetto.size();
    for (std::size_t i = 0; conforme && i < progetto.size(); ++i) {
        conforme = !progetto[i].empty() && elastico[i].size() == progetto[i].size();
        for (std::size_t j = 0; conforme && j < progetto[i].size(); ++j)
            conforme = progetto[i][j].size() >= 8 && elastico[i][j].size() >= 8;
    }
    if (!conforme)
        throw vantor::EMovra("Sollecitazioni dello spettro elastico non corrispondenti alle sezioni di verifica");
    checkdata::CombinaSollecitazioniSezione(elastico, progetto);
}

float TaglioElasticoSezione(const checkdata::TInviluppoDiagAsta& e, bool piano2)
{
    const std::size_t k = piano2 ? checkdata::PosVb : checkdata::PosVa;
    const double v = std::max(std::fabs(e.Min.Valori[0][k]), std::fabs(e.Max.Valori[0][k]));
    return std::isfinite(v) ? static_cast<float>(v) : -1.0f;
}

float TaglioGerarchiaLimitato(float vInviluppo, float vGerarchia, float vElastico)
{
    float vg = std::fabs(vGerarchia);
    if (vElastico >= 0)
        vg = std::min(vg, vElastico);
    return std::max(std::fabs(vInviluppo), vg);
}

float LimiteElasticoZona(const std::array<float, 2>& estremi, int zona, int nZone)
{
    if (estremi[0] < 0 || estremi[1] < 0)
        return -1.0f;
    if (nZone > 1 && zona == 0)
        return estremi[0];
    if (nZone > 1 && zona == nZone - 1)
        return estremi[1];
    return std::max(estremi[0], estremi[1]);
}

} // namespace checks
