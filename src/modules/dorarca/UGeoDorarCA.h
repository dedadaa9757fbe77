#pragma once
// The soil tables of the DORAR.CA filing: "F1_GEO_SUP", one row per
// foundation storey with shallow foundations, and "F1_GEO_PRO", one row per
// level of pile heads; each with the soil values the foundation check of
// the least safe element there used, as the check stored them.
#include <filesystem>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace dorarca {

struct TPianiRealiDorarCA;

// "F1_GEO_SUP": header "LIVELLO;Z;TA;GAM;CU;C;PHI;DELTA;QLS;QLE;KW" ("QLS$2",
// "QLE$2" when the checks leave out the foundation's inertial or the
// soil's kinematic effect). A row for each foundation storey holding a
// plinth, a member of a foundation-beam section or a raft: Z the highest
// node less the deepest member section (m); the soil values (analysis in
// total or effective stresses, unit weight, cu, c', phi, the sliding
// friction: the preferences' delta or 2/3 phi, the static and seismic limit
// pressures as magnitudes) of the bearing case with the least safety
// factor among the storey's checked foundation beams, rafts and footings
// (without one the defaults 1, 10, 1, 0, 6, 3, 1, 1); KW the mean
// subgrade modulus of the elements taken, at least 0.01.
std::vector<std::string> TabellaFondazioniSuperficiali(const nubrel::TInputMovra& modello,
                                                       const TPianiRealiDorarCA& piani);
void ScriviTabellaFondazioniSuperficiali(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani,
                                         const std::filesystem::path& cartella, std::vector<std::string>& log);

// The distinct pile-head levels (cm, in order of first appearance) and, for
// each, the plinth-check records (from 1, ".Plinti") standing at it.
struct TQuotePaliDorarCA {
    std::vector<float> QuotePro;
    std::vector<std::vector<int>> IndVerPali;
};
// The index of the first level within 1 cm of `quota`, a new level at the
// end when none.
int IndiceQuotaPali(TQuotePaliDorarCA& q, float quota);
// The plinths on piles of the working folder's plinth checks (a cap of a
// type with piles): their pile heads at the node's level less the cap's
// height (the type holds no pile-head offset: the heads stand at the cap's
// base). Without the file: none.
TQuotePaliDorarCA RaggruppaPaliPerQuota(const nubrel::TInputMovra& modello);

// The table's lines: header "LIVELLO;Z;TP;TS$1;NS$1;CUB;CUS;QB;QSC;QST;QTR;
// CSI_MID$1;CSI_MIN$1;KW", then the levels from the lowest (LIVELLO -n)
// to the highest (-1), Z in m; each takes the pile soil values of its
// checked plinth with the least pile safety factor, a level without one
// those of the level below (zeros for the lowest).
std::vector<std::string> TabellaFondazioniProfonde(const TQuotePaliDorarCA& quote);
void ScriviTabellaFondazioniProfonde(const nubrel::TInputMovra& modello, const std::filesystem::path& cartella,
                                     std::vector<std::string>& log);

} // namespace dorarca
