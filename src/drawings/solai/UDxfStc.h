#pragma once
// The scheme of one floor strip ("Schema STC"): the strip in longitudinal
// section with its supports, spans, support names and levels and the
// floor's construction (block zones, transverse ribs, solid bands,
// strengthening); the strip again lower down with the transverse
// reinforcement, the props or connectors and the bars in place; every bar
// drawn apart in rows with its segment lengths and label; the framed title.
// A strip whose check was not satisfied is drawn without bars, props or
// connectors, with the note of its outcome; a strip of a kind whose bars
// the floor checks do not design (the dry floors among them) is drawn as
// its outline with the note saying why no bar is there. Lengths in cm,
// levels in cm, diameters in mm.
#include <string>
#include <utility>
#include <vector>

#include "drawings/solai/UPrimitiveSolai.h"
#include "drawings/solai/USezioneSolaio.h"
#include "drawings/solai/UStrisciaSolaio.h"

namespace drawings::solai {

// The layers the scheme writes (the formwork plans' names).
struct TLivelliSchemaSolaio {
    std::string LivTravetti = "TRAVETTI", LivTitoli = "TITOLI", LivTabella = "TABELLA", LivTesti = "TESTI",
                LivAssi = "ASSI", LivQuote = "Quote", LivQuoteFerri = "QUOTE_FERRI", LivFerriEsp = "SOLAI_FERRI_ESP",
                LivContorni = "CONTORNI", LivFerriImp = "SOLAI_FERRI_IMP", LivConsolidamento = "SOLAI_CONSOLIDAMENTO";
};

// One bar of the scheme: its vertices in place, its count and diameter,
// the lengths of its segments and its label "nØd L=..." (L the sum of the
// segments, whole cm).
using TVertArm = std::vector<TPointS>;

struct TFerroSchemaSolaio {
    int Gruppo = 0, Campata = 0;
    int Numero = 0, Diametro = 0;
    TVertArm Vert;   // in place
    TVertArm Riga;   // in its row
    std::vector<int> Segmenti;
    int Lunghezza = 0;
    std::string Etichetta;
};

struct TInputSchemaSolaio {
    int Piano = 0;
    float X = 0, Y = 0;          // top-left corner
    int NumSchema = 0;
    float IncrIngTxt = 1;        // k
    float SpessTxt = 0;
    bool Cornice = true;         // frame, title band and margins
    bool Blocco = false;         // the scheme made one block, inserted
    bool Sezioni = false;        // the title names the floor type's number
    bool MostraImpalcato = false;
    bool Schema = true;          // the two sections and what goes with them
    float HRigheFerriEsplosi = 0; // row height of the bars apart; 0 automatic, negative: in place
    // Plan angle of the strip (degrees): the bars apart turned by it about
    // (X, Y), for a plan drawing the bars only (Schema false, X, Y the
    // strip's start on the plan).
    float Angolo = 0;
    TDimensioniTravettoSolaio Dimensioni; // Cop, Hs, Hala, Hp
    int NumMaterSolaio = 0;
};

struct TEsitoSchemaSolaio {
    float LarghezzaSchema = 0, AltezzaSchema = 0;
    bool NervatureTrasversali = false;
    std::string Blocco;                      // the block's name (empty without)
    std::vector<TFerroSchemaSolaio> Ferri;   // the bars drawn
    bool Disegnato = false;
};

// Whether the scheme of strip `s` draws bars: a satisfied strip of a kind
// whose bars the checks design, not strengthened, with bars in its groups.
bool SchemaConFerriSolaio(const TStrisciaSolaio& s, const nubrel::TTipoSolaio& tipo,
                          const nubrel::TRinforzoSolaioDati& rinforzo);
// The bars the scheme draws for one rib of strip `s`, with their lengths as
// drawn; none when it draws none. The rebar schedules count these too.
std::vector<TFerroSchemaSolaio> FerriSchemaSolaio(const TStrisciaSolaio& s, const nubrel::TTipoSolaio& tipo,
                                                  const nubrel::TRinforzoSolaioDati& rinforzo,
                                                  const TDimensioniTravettoSolaio& dim);

// The scheme of strip `s` (its supports, spans and bars filled by
// GeneraTelaio and AssegnaFerriTravettiSolaio); `voci` its check entries
// (entry i + 1 for span i).
TEsitoSchemaSolaio DisegnaSolaiDxf(TPrimitiveSolai& d, TStrisciaSolaio s, const TInputSchemaSolaio& in,
                                   const nubrel::TTipoSolaio& tipo, const nubrel::TRinforzoSolaioDati& rinforzo,
                                   const std::vector<checkdata::TVerificaCampataSolaio>& voci,
                                   const TLivelliSchemaSolaio& liv = {});

// A span of the longitudinal section between the support points A and B
// (pass 1 the upper section, 2 the lower): top and bottom lines, the new
// topping or the bonded strip, and for ribbed floors the block zones, the
// solid bands and the transverse ribs (one every 500 cm of clear span); in
// pass 2 of a lattice-girder floor the girders' web. Sets `nervature` when a
// rib is drawn.
struct TCampataSchemaSolaio {
    TPointS A, B;
    float wA = 0, wB = 0;
    float Hs = 0, Hp = 0, Hala = 0, Cop = 0;
    float dfp_Sx = 0, dfp_Dx = 0, dfsp_Sx = 0, dfsp_Dx = 0;
    bool Prima = false, Ultima = false;
    int Passo = 1;
};
void DisegnaCampataSolaio(TPrimitiveSolai& d, const std::string& blocco, const TLivelliSchemaSolaio& liv, float k,
                          const TCampataSchemaSolaio& c, const nubrel::TTipoSolaio& tipo,
                          const nubrel::TRinforzoSolaioDati& rinforzo, bool& nervature);
// The section of a support under the floor at P: its faces down to its
// depth (a wall or a free end: the floor's thickness plus its height, with
// a break line; a beam: the larger of its height and the floor's), its
// width dimensioned. L1-L2 and R1-R2 the spans on its two sides. Returns
// the depth.
float DisegnaAppoggioSolaio(TPrimitiveSolai& d, const std::string& blocco, const TLivelliSchemaSolaio& liv,
                            TPointS L1, TPointS L2, TPointS R1, TPointS R2, int numeroElemento, TPointS P, float h,
                            float w, float TS, float k);
// The break line under a wall between its bottom corners L and R.
void TracciaInterruzioneAppoggio(TPrimitiveSolai& d, const std::string& blocco, const std::string& layer, TPointS L,
                                 TPointS R);

// The rows of the bars drawn apart: from (x, y) down, rows of a given
// height; a bar takes the first row, from the first one still open, where
// it keeps 20 clear of the bars there, and is moved into it (its top 12·k
// under the row's top). Closing the rows used so far keeps them from the
// bars of the next phase.
class TRigheFerriSolaio {
public:
    void Righe_Azzera(float x, float y, float k);
    // The row taken (-1, the bar left where it is, with a height of 0 or less).
    int Righe_SceltaRiga(float altezzaRiga, TVertArm& v);
    void Righe_BloccaRigheUsate();
    // Width from x of the farthest bar end, height of the rows taken.
    void Righe_IngombroTotale(float& larghezza, float& altezza) const;

private:
    float x0_ = 0, y0_ = 0, k_ = 1, larghezza_ = 0, altezzaRiga_ = 0;
    std::vector<std::vector<std::pair<float, float>>> righe_;
    std::size_t primaLibera_ = 0;
};

// A bar in place (its first bar of a group, when it has any).
void DisegnaFerroInOperaSolaio(TPrimitiveSolai& d, const std::string& blocco, const TFerroSchemaSolaio& f,
                               const std::string& layer);
// A bar apart: into its row, turned by `angolo` (degrees) about `centro`,
// with its segments' lengths over them and its label under it.
void DisegnaFerroEsplosoSolaio(TPrimitiveSolai& d, const std::string& blocco, const TLivelliSchemaSolaio& liv,
                               TRigheFerriSolaio& righe, TFerroSchemaSolaio& f, float altezzaRiga, float angolo,
                               float k, TPointS centro);

// The bars of span i in place (the strip's support points already at their
// place in the drawing): straight top and bottom bars across both
// supports, stubs and anchorages from the far face of their support into
// the span by their length, bent bars rising at 45° at their distances from
// the supports; the cover Cop from the floor's faces and from the strip's
// two ends.
std::vector<TFerroSchemaSolaio> GenerazioneSTC(const TStrisciaSolaio& s, float Cop, float Hs);

} // namespace drawings::solai
