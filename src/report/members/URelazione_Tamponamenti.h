#pragma once
// The annex of the infill panels checked out of their plane: the
// sub-report "VERIFICA FUORI PIANO DI PANNELLI DI TAMPONAMENTO" written from
// the records of ".Tamponamenti" that the infill check filled.
#include <cstdint>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
struct TTipoTamponamento;
}

namespace report {

// One piece of an infill panel as the check stored it (the fields the
// report prints; forces daN, moments daN·cm, lengths cm, periods s).
struct TPannelloTamponamentoRel {
    int32_t indT = 0, mat = 0;
    float fk = 0, W = 0, Fa = 0, Rig_Mu_P = 0, Rig_Fu = 0;
    double Y = 0;
    float H = 0, s = 0, Lc = 0, Ta = 0, Cs = 0, CsR = 0, T1 = 0;
    uint8_t Cod = 0, CodR = 0;
    bool Parapetto = false;
    float Rig_Mu_M = 0, Hk = 0, Rig_Mu_M_Hk = 0, Rig_Mu_P_Hk = 0, Rig_Fu_Hk = 0, Cs_Hk = 0;
    uint8_t Cod_Hk = 0;
    float AlfaSismica = 0; // ag/g the check used; 0 in older files
    // An anchored curtain closure: the axial force on its most loaded
    // anchor panel/guide and connection guide/structure, and their design
    // resistances Rcr, Rar (0 / false in older files: masonry).
    bool Ancorata = false;
    double Anc_FmaxSin = 0, Anc_RMax = 0;
    float ResAncoraggio = 0, ResConnessione = 0;
};

// One record of ".Tamponamenti": the panel and its pieces.
struct TGruppoTamponamentoRel {
    int32_t Filo1 = 0, Filo2 = 0, Numero = 0, Piano = 0, Tipologia = 0;
    uint8_t Esito = 0;
    std::vector<TPannelloTamponamentoRel> Pezzi;
};

inline constexpr std::size_t DimRecordTamponamentoRel = 1687;

// Reads one record (at least 1,687 bytes); the piece count is kept within
// the five slots.
TGruppoTamponamentoRel LeggiGruppoTamponamentoRel(const uint8_t* rec);

// The outcome filter of the panel rows: 0 every row, 1 satisfied only
// (codes summing to 0), 2 failed only, any other value none.
bool FiltroEsitoPannello(int filtro, int codici);

// 0 when no piece is an anchored closure (also when there are none), 1 when
// every piece is, 2 when both kinds occur.
int TipologiePannelliPresenti(const std::vector<TGruppoTamponamentoRel>& gruppi);

// Whether a typology's first two connected layers have another layer
// between them (a cavity wall), and whether some rigidly connected
// typology of the list is so: its leaves need transverse connections.
bool StratiConnessiSeparati(const nubrel::TTipoTamponamento& t);
bool RichiedeConnessioniTrasversali(const std::vector<nubrel::TTipoTamponamento>& tipi);

// Behaviour factor the check used for a piece: 1 for a cantilever
// (parapet), 2 for a confined panel.
double FattoreStrutturaPannello(const TPannelloTamponamentoRel& p);

// "A".."E" of soil categories 1..5, "T1".."T4" of topographic categories
// 1..4; "" otherwise.
std::string DescrizioneCategoriaSuolo(int codice);
std::string DescrizioneCategoriaTopografica(int codice);

// The annex (paragraph 1081): heading "ALLEGATO x - (Verifica
// Tamponamenti)", then the sub-report. Records missing, damaged, older than
// the calculation or never checked give one Italian line instead, and the
// paragraph is listed among the skipped ones.
void StampaAllegatoTamponamenti(const nubrel::TInputMovra& m);

} // namespace report
