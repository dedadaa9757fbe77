#include "modules/udf/UDF_Elaborazione.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <system_error>
#include <tuple>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "modules/udf/UDF_DefUnioni.h"
#include "modules/udf/UDF_FileUnioni.h"
#include "modules/udf/UDF_Scelte.h"
#include "modules/udf/UDF_UnioniLegnoModello.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Rtfdoc.h"

namespace udf {

namespace {

namespace pr = progettisti;
using R = TDatiUdfTM;

constexpr const char* kSenzaSpazio = "Unione non Applicabile - Spazio necessario per la piastra non disponibile";
constexpr const char* kSezioniDiverse =
    "Travi di sezione diversa ai due lati: l'unione va scelta per ciascun lato";
constexpr const char* kControventiDaRicalcolare =
    "Forze dei controventi non salvate con l'unione: l'unione va ricalcolata dalle sollecitazioni del modello";
constexpr const char* kTaglioControventiDaRicalcolare =
    "Taglio d'estremità dei controventi non salvato con l'unione: l'unione va ricalcolata dalle sollecitazioni "
    "del modello";
constexpr const char* kControventiNonProgettati =
    "verificata la piastra di base con le forze dei controventi; non progettato il collegamento dei controventi "
    "(bulloni, fazzoletto e saldature del fazzoletto alla piastra), da progettare a parte";
constexpr const char* kFazzolettoDaInserire =
    "verificati la piastra di base con le forze dei controventi e il loro collegamento al fazzoletto (bulloni, "
    "fazzoletto e saldature del fazzoletto alla piastra); non verificati l'inserimento del fazzoletto accanto "
    "alla colonna, la sua saldatura alla colonna e l'eccentricità del punto di lavoro, da verificare a parte";
constexpr const char* kControventiEsclusi =
    "Controventi alla base fuori dal piano della colonna in cui l'unione li prende: le loro forze non arrivano "
    "alla piastra, l'unione non è progettata";
constexpr const char* kCalcestruzzoDaVerificare =
    "non verificato il calcestruzzo attorno ai tirafondi (cono, sfilamento, rottura laterale, pry-out e bordo): "
    "profondità di ancoraggio non data, da verificare a parte";
constexpr const char* kProfonditaNonValida = "profondità di ancoraggio dei tirafondi non valida";
constexpr const char* kClasseTirafondiNonValida =
    "classe dei tirafondi non prevista (4.6, 4.8, 5.6, 5.8, 6.8, 8.8 o 10.9)";
constexpr const char* kAderenzaNonValida =
    "tensione di aderenza caratteristica degli ancoranti chimici non valida (dopo C, in N/mm², maggiore di 0)";
const std::string kProfiliCoprigiunto = "Profili diversi ai due lati del coprigiunto: imbottiture di ";
constexpr const char* kCoprigiuntoSoloDoppioT =
    "Giunto con coprigiunti: previsto per profili a doppio T (I o H), il profilo delle aste non lo è";
constexpr const char* kTraviCoprigiunto = "Giunto con coprigiunti: servono le due travi in linea al nodo";
constexpr const char* kColonneCoprigiunto = "Giunto con coprigiunti: servono le due colonne al nodo";
constexpr const char* kFazzolettoSoloAngolari =
    "Fazzoletto dei controventi: previsto per controventi ad angolare singolo bullonati su un'ala";
constexpr const char* kFlangiaControvento =
    "Flangia con controvento: nessun controvento al nodo dalla parte della trave";
constexpr const char* kFlangiaControventoAngolare =
    "Flangia con controvento: ogni controvento deve essere un angolare singolo di cui l'unione conosca la sezione";
constexpr const char* kAnimaSottoFazzoletto =
    "anima della colonna inflessa dalla saldatura del fazzoletto del controvento (componente verticale e suo "
    "momento) da verificare a parte";
constexpr const char* kControventiFazzoletto = "Fazzoletto dei controventi: servono almeno due controventi al nodo";
constexpr const char* kColonneFlangia = "Giunto flangiato: servono le due colonne al nodo";
constexpr const char* kFlangiaSoloDoppioT =
    "Giunto flangiato fra colonne: previsto per profili a doppio T (I o H), il profilo delle colonne non lo è";
constexpr const char* kFlangiaAnimaDueTravi =
    "Flangia sull'anima: una trave anche sull'altra faccia dell'anima della colonna, che la flangia di una trave "
    "sola non porta (servono le flange sulle due facce)";
constexpr const char* kFlangeAnimaDueTravi =
    "Flange sull'anima: servono due travi sulle due facce dell'anima della colonna, una di fronte all'altra";
constexpr const char* kFlangeAliDueTravi =
    "Flange sulle ali: servono due travi sulle due ali della colonna, una di fronte all'altra";
constexpr const char* kTestaDaRicalcolare =
    "Forze della colonna non salvate con l'unione: l'unione va ricalcolata dalle sollecitazioni del modello";
constexpr const char* kTestaSezioniDiverse =
    "Testa di colonna: travi di sezione diversa ai due lati, l'unione è progettata per una sola sezione";
// The largest moment (kN·m) a column head takes as none: what the solver
// leaves of a released end.
constexpr double kMomentoTesta = 1.0;
constexpr const char* kTravaTesta = "Testa di colonna: servono la colonna e la trave al nodo";
constexpr const char* kTestaControvento =
    "Testa + controvento: serve un controvento che scende al nodo nel piano della trave, dalla sua parte";
constexpr const char* kTestaControventoAngolare =
    "Testa + controvento: previsto per un controvento ad angolare singolo bullonato su un'ala";
constexpr const char* kTestaSoloDoppioT =
    "Testa di colonna: prevista per colonna e trave a doppio T (I o H)";
constexpr const char* kTestaCASoloDoppioT = "Testa di colonna in calcestruzzo: prevista per una trave a doppio T (I o H)";
constexpr const char* kTestaSuMuratura =
    "Trave in testa a un muro in muratura: l'appoggio è progettato su calcestruzzo; sulla muratura va progettato a "
    "parte";
constexpr const char* kTestaSuMuroInclinata =
    "Trave in testa a un muro: previsto per travi orizzontali, la cui reazione sul muro è il taglio d'estremità";
constexpr const char* kTraveFlangiaCA = "Flangia su colonna in calcestruzzo: serve la trave al nodo";
constexpr const char* kFlangiaCASoloDoppioT =
    "Flangia su colonna in calcestruzzo: prevista per una trave a doppio T (I o H)";
constexpr const char* kFlangiaCASenzaColonna =
    "Flangia su calcestruzzo: è progettata sulla faccia di una colonna in calcestruzzo; su una trave, un muro o un "
    "vincolo va progettata a parte";
constexpr const char* kFacciaDaRicalcolare =
    "Calcestruzzo della colonna oltre le ali della trave non salvato con l'unione: l'unione va ricalcolata dal "
    "modello";
constexpr const char* kForzeDaRicalcolare =
    "forze da ricalcolare: l'unione è stata salvata con un solo valore per ogni sollecitazione, preso qui con "
    "entrambi i segni";

// The largest moment (daN·m) of a beam a fin plate takes as none, as the
// admission of its kinds does (1 000 daN·cm).
constexpr double kMomentoPiastraAnima = 10;

bool Base(uint8_t c) { return c == 1 || c == 2 || c == 5; }
bool PiastraAnima(uint8_t c) { return c >= 28 && c <= 31; }
// A connecting rib welded to a column's face (32), to a primary's web with
// the secondary notched clear of its flanges (22), or two ribs there, one
// on each face of the secondary's web (35), the beam's web bolted to it.
bool Nervatura(uint8_t c) { return c == 22 || c == 32 || c == 35; }
constexpr const char* kNervaturaDaRicalcolare =
    "Nervatura: l'unione salvata non conserva la faccia d'appoggio: va ricalcolata dal modello";
constexpr const char* kNervaturaSoloDoppioT =
    "Nervatura di collegamento: prevista per una trave a doppio T (I o H) su una colonna o una trave principale a "
    "doppio T; sulla parete di un tubo va progettata a parte, perché la nervatura piega la parete sottile fuori dal "
    "suo piano e questa verifica locale del tubo non è fatta qui";
// An extended end plate of one beam bolted to a column's flange (10), or
// of two like beams, one on each flange, in one joint (12); each with a
// seat angle under the plate on the flange (23, 25), or with braces'
// gussets on the beam's flanges against the column's flange (16, 18).
bool FlangiaAla(uint8_t c) { return c == 10 || c == 12 || c == 23 || c == 25 || c == 16 || c == 18; }
bool FlangeDueAli(uint8_t c) { return c == 12 || c == 25 || c == 18; }
// The same on the column's web, between its flanges, with no beam on the
// web's other face (11), or with a like beam there and its like plate,
// the bolts through both plates and the web (13); each with a seat angle
// under the plate (24, 26), or with braces' gussets on the beam's flanges
// against the web (17, 19).
bool FlangiaAnima(uint8_t c) { return c == 11 || c == 13 || c == 24 || c == 26 || c == 17 || c == 19; }
bool FlangiaSedia(uint8_t c) { return c == 24 || c == 26 || c == 23 || c == 25; }
bool FlangiaControvento(uint8_t c) { return c == 17 || c == 19 || c == 16 || c == 18; }
bool FlangeDueFacce(uint8_t c) { return c == 13 || c == 26 || c == 19; }
// On the web's side, the plate bolted to a counter-plate welded across
// the column's flange tips.
bool FlangiaContropiastra(uint8_t c) { return c == 36; }
bool FlangiaColonnaFaccia(uint8_t c) { return FlangiaAla(c) || FlangiaAnima(c) || FlangiaContropiastra(c); }
// Cover-plate splices of columns (3) and of beams (6).
bool Coprigiunto(uint8_t c) { return c == 3 || c == 6; }
// The flange splice of two columns.
bool FlangiaColonna(uint8_t c) { return c == 4; }
// The gusset of bracing members alone at a node.
bool FazzolettoNodo(uint8_t c) { return c == 20; }
// A beam on the head of a steel column, bare (14), with a brace's gusset
// under the plate (15) or on a seat of stiffeners (27).
bool TestaColonna(uint8_t c) { return c == 14 || c == 15 || c == 27; }
// A steel beam on the head of a concrete column.
bool TestaCA(uint8_t c) { return c == 21; }
// A steel beam's end plate on a concrete column's face, welded to the beam
// (33), with a counter-plate anchored with it (37), or welded to a stub of
// the beam's profile spliced to the beam (34).
bool FlangiaCA(uint8_t c) { return c == 33 || c == 34 || c == 37; }
bool Innesto(uint8_t c) { return c == 34; }
// The sense of an end plate's extension: +1 where the larger moment
// pulls the beam's top flange, -1 its bottom, 0 for two extremes of one
// size. The record keeps Singles summed over combinations, so two equal
// and opposite envelopes come out a few units apart in their last digits:
// within that noise they are one size, and the choice does not turn on it.
int VersoEstensione(double piu, double meno)
{
    constexpr double kRumoreRelativo = 1e-5;
    if (std::abs(piu - meno) <= kRumoreRelativo * std::max(std::abs(piu), std::abs(meno)))
        return 0;
    return piu > meno ? 1 : -1;
}
// The other beam's moment extremes turned as this beam's: positive where
// they pull the same flange of its own as M does of this beam's. With the
// extension's sense free (0) the plate may stand either way: both turnings
// at once, on the safe side.
std::pair<double, double> MomentoAltraTraveGirato(int verso, double Mmax, double Mmin)
{
    if (verso == 0)
        return {std::max(Mmax, -Mmin), std::min(Mmin, -Mmax)};
    const double a = verso * Mmax, b = verso * Mmin;
    return {std::max(a, b), std::min(a, b)};
}
// Double angle cleats of a secondary beam on a primary's web, alone (8) or
// with a cover plate over the top flanges of the secondaries on both sides (9).
bool Squadrette(uint8_t c) { return c == 8 || c == 9; }
// A secondary beam's end clear of the primary's web (mm), which its notch
// reaches 8 mm beyond the primary's flange.
constexpr double kGiocoSquadrette = 8;
constexpr const char* kTraviSquadrette =
    "Squadrette: servono la trave principale e la secondaria al nodo, a doppio T (I o H)";
constexpr const char* kSecondarieCoprigiunto =
    "Squadrette + coprigiunto: servono le due travi secondarie ai lati della principale";
constexpr const char* kCoprigiuntoSottoPrincipale =
    "Squadrette + coprigiunto: il coprigiunto passa sopra la trave principale e chiede le ali superiori delle "
    "travi secondarie a filo di quella della principale o più in alto";

// What of a designed record our designers leave undesigned (empty: none):
// the connection of a brace that is no angle (or whose section the record
// lacks), the gusset's fit beside the column, the way of a head's force
// across the beam from its lower flange on, the concrete round anchors
// whose embedment is not given.
std::string ParteNonProgettata(const TDatiUdfTM& r)
{
    const bool calcestruzzo = (Base(r.Caso()) || TestaCA(r.Caso()) || FlangiaCA(r.Caso())) && r.CalcestruzzoDaVerificare();
    std::string s;
    if (r.Caso() == 5)
        for (int k = 1; k <= 4; ++k) {
            if (!r.ControventoPresente(k))
                continue;
            if (r.ControventoCollegamento(k).Bulloni == 0) {
                s = kControventiNonProgettati;
                break;
            }
            // A gusset designed as if it stood on the plate where the
            // brace's axis meets it, which the column occupies (a record
            // designed before gussets were designed beside the column):
            // its place beside the column and its weld to it are not.
            if (r.GolaFazzolettoColonna(k) <= 0)
                s = kFazzolettoDaInserire;
        }
    // The column's web under the gussets' welds on an end plate's beam, in
    // a record designed before it was checked; on a column that ends at the
    // node, the gussets' height.
    if (FlangiaControvento(r.Caso()) && r.Designed())
        s = !r.AnimaSottoFazzolettiVerificata()          ? kAnimaSottoFazzoletto
            : r.Leggi<uint8_t>(R::ColonnaInterrotta) != 0 ? (FlangiaAla(r.Caso()) ? pr::kAltezzaFazzolettoAlaDaVerificare
                                                                                  : pr::kAltezzaFazzolettoDaVerificare)
                                                          : "";
    // A steel or concrete column's or a wall's head: the force across the
    // beam, the support's and at 15 the brace's end shear, left to be
    // checked apart.
    if ((TestaColonna(r.Caso()) || TestaCA(r.Caso())) && r.Leggi<int32_t>(R::FirmaTesta) == R::VersioneTesta) {
        double fuori = std::abs(r.Leggi<float>(R::TestaT2)) * 10.0;
        if (r.Caso() == 15 && r.ControventoPresente(1) && r.ConEstremi() && std::isfinite(r.Controvento(1).V))
            fuori += std::abs(r.Controvento(1).V) * 10.0;
        s = pr::TestaTrasversaleDaVerificare(fuori);
    }
    if (calcestruzzo)
        s += (s.empty() ? (TestaCA(r.Caso())     ? "verificata la piastra d'appoggio; "
                           : FlangiaCA(r.Caso()) ? "verificata la flangia; "
                                                 : "verificata la piastra di base; ")
                        : "; ") +
             std::string(kCalcestruzzoDaVerificare);
    return s;
}

int32_t InteroMm(double v) { return static_cast<int32_t>(std::lround(v)); }

// The answer about a base's anchors: a depth in whole mm, then nothing for
// headed anchors, "U" for hooked bars, or "C" and the bond strength (a
// decimal comma or point) for bonded ones; a headed or bonded anchor's rod
// class may follow (none: 8.8).
struct TTirafondiLetti {
    int Profondita = 0;
    uint8_t Tipo = 0;
    double Tau = 0;
    std::string Classe = "8.8";
    std::string Messaggio;
};
TTirafondiLetti LeggiTirafondi(std::string testo)
{
    TTirafondiLetti l;
    std::replace(testo.begin(), testo.end(), ',', '.');
    std::istringstream in(testo);
    std::vector<std::string> p;
    for (std::string w; in >> w;)
        p.push_back(w);
    const auto numero = [](const std::string& w, auto& v) {
        const auto e = std::from_chars(w.data(), w.data() + w.size(), v);
        return e.ec == std::errc() && e.ptr == w.data() + w.size();
    };
    if (p.empty() || p.size() > 4 || !numero(p[0], l.Profondita) || l.Profondita < 0) {
        l.Messaggio = kProfonditaNonValida;
        return l;
    }
    // A rod's class: a number, one of the record's classes.
    const auto classe = [&](const std::string& w) {
        double v = 0;
        if (!numero(w, v)) {
            l.Messaggio = kProfonditaNonValida;
            return;
        }
        TDatiUdfTM prova;
        if (!prova.SetClasseTirafondi(w)) {
            l.Messaggio = kClasseTirafondiNonValida;
            return;
        }
        l.Classe = w;
    };
    const std::string k = p.size() > 1 ? p[1] : "";
    if (k == "U" || k == "u") {
        l.Tipo = 1;
        if (p.size() > 2)
            l.Messaggio = kProfonditaNonValida;
    } else if (k == "C" || k == "c") {
        l.Tipo = 2;
        if (p.size() < 3 || !numero(p[2], l.Tau) || !(l.Tau > 0) || !std::isfinite(l.Tau))
            l.Messaggio = kAderenzaNonValida;
        else if (p.size() == 4)
            classe(p[3]);
    } else if (!k.empty()) {
        if (p.size() > 2)
            l.Messaggio = kProfonditaNonValida;
        else
            classe(k);
    }
    return l;
}

// The ultimate strength that goes with a structural steel's yield strength
// (N/mm²): the grades of EN 10025-2.
double Fu(double fy)
{
    if (fy <= 235)
        return 360;
    if (fy <= 275)
        return 430;
    if (fy <= 355)
        return 510;
    return 1.2 * fy;
}

// The correlation factor of fillet welds on that steel (EN 1993-1-8 Table 4.1).
double BetaW(double fy)
{
    if (fy <= 235)
        return 0.8;
    if (fy <= 275)
        return 0.85;
    if (fy <= 355)
        return 0.9;
    return 1.0;
}

pr::TProfiloI Profilo(const R& r, bool primo)
{
    pr::TProfiloI p;
    p.h = r.Leggi<float>(primo ? R::ProfiloH1 : R::ProfiloH2);
    p.b = r.Leggi<float>(primo ? R::ProfiloB1 : R::ProfiloB2);
    p.tw = r.Leggi<float>(primo ? R::ProfiloTw1 : R::ProfiloTw2);
    p.tf = r.Leggi<float>(primo ? R::ProfiloTf1 : R::ProfiloTf2);
    p.r = r.Leggi<float>(primo ? R::ProfiloR1 : R::ProfiloR2);
    // The plastic modulus of the I without its root fillets, on the safe side.
    p.Wpl = p.b * p.tf * (p.h - p.tf) + p.tw * (p.h - 2 * p.tf) * (p.h - 2 * p.tf) / 4;
    const std::size_t on = primo ? R::NomeProfilo1 : R::NomeProfilo2;
    const int n = std::min<int>(r.Leggi<uint8_t>(on), 20);
    for (int i = 0; i < n; ++i)
        p.Nome += static_cast<char>(r.Leggi<uint8_t>(on + 1 + static_cast<std::size_t>(i)));
    return p;
}

// The forces of member 1 the designer takes, each with its largest and
// least value (0 SN, 1 M1, 2 M2, 3 T1, 4 T2).
enum : int { F_SN = 0, F_M1 = 1, F_M2 = 2, F_T1 = 3, F_T2 = 4 };
R::TEstremo Forza(const R& r, int i) { return r.Estremo(1, i); }

// The forces stored with brace k of the joint, or why the joint must be
// worked out again from the model's forces.
bool ForzeControvento(const R& r, int k, R::TControvento& cv, std::string& msg)
{
    if (!r.ConEstremi()) {
        msg = kControventiDaRicalcolare;
        return false;
    }
    cv = r.Controvento(k);
    if (!std::isfinite(cv.V)) {
        msg = kTaglioControventiDaRicalcolare;
        return false;
    }
    return true;
}
// Of the two extremes the one larger in size, with its sign.
double Grande(const R::TEstremo& e) { return std::abs(e.Massimo) >= std::abs(e.Minimo) ? e.Massimo : e.Minimo; }

// The designer's checks and its reason for a refusal, the governing check
// named when the designer gave none.
void Esito(TEsitoUnione& e, const pr::TEsitoProgetto& p)
{
    e.Verifiche.clear();
    for (const auto& v : p.Verifiche)
        e.Verifiche.push_back({v.Nome, v.Sollecitazione, v.Resistenza, v.Soddisfatta()});
    e.Verificato = p.Verificato();
    e.Motivo.clear();
    if (!e.Verificato) {
        const auto* g = p.Governante();
        e.Motivo = !p.Messaggio.empty() ? p.Messaggio
                   : g != nullptr      ? "verifica non soddisfatta: " + g->Nome
                                       : "nessuna verifica eseguita";
    }
}

// Where a joint designed again writes its report (into the document open,
// or its own file at `Rtf`; empty and none open: none) and its sheets (the
// name without the sheet's suffix; empty: none).
struct TDocumenti {
    std::filesystem::path Rtf, Disegno;
    bool Relazione = false, ConDisegno = false;
    std::vector<std::filesystem::path> Fogli;
    // Only the parts the designers designed are gathered: nothing written.
    bool SoloParti = false;
    pr::TPartiUnione Parti;
    // The parts of a designer's outcome; true when the documents are
    // to be written too.
    bool Raccogli(const pr::TEsitoProgetto& p)
    {
        Parti.Aggiungi(p.Parti);
        return !SoloParti;
    }
    template <class D, class P, class FR, class FD>
    void Scrivi(const D& d, const P& p, FR relazione, FD disegno)
    {
        if (!Raccogli(p))
            return;
        Relazione = relazione(Rtf, d, p);
        if (!Disegno.empty()) {
            ConDisegno = true;
            const auto f = disegno(Disegno, d, p);
            Fogli.insert(Fogli.end(), f.begin(), f.end());
        }
    }
    template <class D, class P, class FR>
    void Scrivi(const D& d, const P& p, FR relazione)
    {
        if (!Raccogli(p))
            return;
        Relazione = relazione(Rtf, d, p);
    }
};

// Brace k as its designers take it: the forces the record keeps with it
// (daN to N) and its single angle's legs, thickness and steel. False with
// `rifiuto` when the record keeps no single angle for it: no gusset can be
// designed without the brace's section.
bool ControventoAngolare(const R& r, int k, const char* rifiuto, pr::TDatiControvento& x, std::string& msg)
{
    R::TControvento cv;
    if (!ForzeControvento(r, k, cv, msg))
        return false;
    const auto p = r.ControventoProfilo(k);
    const double t = p.T1 > 0 && p.T2 > 0 ? std::min(p.T1, p.T2) : std::max(p.T1, p.T2);
    if (!r.ConProfiliControventi() || p.FormaProf != 1 || !p.Singolo || p.Sigma <= 0 || t <= 0) {
        msg = rifiuto;
        return false;
    }
    x.Alzo = cv.Alzo, x.Nmax = cv.Nmax * 10, x.Nmin = cv.Nmin * 10, x.V = cv.V * 10;
    x.b = std::max(p.B, p.H), x.h = std::min(p.B, p.H), x.t = t;
    x.fy = p.Sigma / 10, x.fu = Fu(x.fy);
    return true;
}

// The braces' connection of a braced base on its plate `tPiastra` thick
// (the gusset of the plate's steel), each brace an angle whose section the
// record keeps. False when it cannot be designed; a brace of another shape,
// or a record without the bracing's sections, is left undesigned (the base
// then "verificato in parte").
// The braces' connection's designer data of a braced base on its plate
// `tPiastra` thick, the braces' forces as `forza` gives them by place (the
// record's, or a step's), and the places of its braces; false when a brace
// is no angle whose section the record keeps: no connection of ours.
template <class F>
bool DatiCollegamentoControventi(const R& r, const pr::TDatiPiastraBase& b, double tPiastra, F forza,
                                 pr::TDatiCollegamentoControventi& d, std::vector<int>& posti)
{
    d.fy = b.fy, d.fu = b.fu, d.BetaW = b.BetaW, d.tPiastra = tPiastra, d.tMin = r.Fazzoletto();
    // The braces the base takes run in the plan direction of the column's
    // section angle, the one whose beams come to its flanges: each gusset
    // stands in the web's plane against a flange's face.
    d.Faccia = b.Colonna.h / 2, d.tAla = b.Colonna.tf;
    d.Controventi.clear();
    posti.clear();
    for (int k = 1; k <= 4; ++k) {
        if (!r.ControventoPresente(k))
            continue;
        const auto p = r.ControventoProfilo(k);
        const double t = p.T1 > 0 && p.T2 > 0 ? std::min(p.T1, p.T2) : std::max(p.T1, p.T2);
        if (!r.ConProfiliControventi() || p.FormaProf != 1 || !p.Singolo || p.Sigma <= 0 || t <= 0)
            return false;
        const R::TControvento cv = forza(k);
        pr::TDatiControvento c;
        c.Alzo = cv.Alzo, c.Nmax = cv.Nmax * 10, c.Nmin = cv.Nmin * 10, c.V = cv.V * 10;
        c.b = std::max(p.B, p.H), c.h = std::min(p.B, p.H), c.t = t;
        c.fy = p.Sigma / 10, c.fu = Fu(c.fy);
        d.Controventi.push_back(c);
        posti.push_back(k);
    }
    return true;
}

bool CollegamentoControventi(R& r, const pr::TDatiPiastraBase& b, double tPiastra, TEsitoUnione& e,
                              pr::TDatiCollegamentoControventi& d, pr::TCollegamentoControventi& q)
{
    std::vector<int> posti;
    if (!DatiCollegamentoControventi(r, b, tPiastra, [&](int k) { return r.Controvento(k); }, d, posti) ||
        posti.empty())
        return true;
    q = pr::ProgettaCollegamentoControventi(d);
    for (const auto& v : q.Verifiche)
        e.Verifiche.push_back({v.Nome, v.Sollecitazione, v.Resistenza, v.Soddisfatta()});
    if (!q.Verificato()) {
        e.Verificato = false;
        const auto* g = q.Governante();
        e.Motivo = !q.Messaggio.empty() ? q.Messaggio : g != nullptr ? "verifica non soddisfatta: " + g->Nome : "";
        return false;
    }
    r.SetFazzoletto(InteroMm(q.Spessore));
    for (std::size_t i = 0; i < posti.size(); ++i) {
        const auto& g = q.Controventi[i];
        r.SetControventoCollegamento(posti[i], {static_cast<uint8_t>(g.NumBulloni), static_cast<uint8_t>(g.Diametro),
                                                static_cast<float>(g.a)});
        r.SetGolaFazzolettoColonna(posti[i], static_cast<float>(g.aColonna));
        // The brace's end its end distance short of its first bolt.
        r.SetEstremoCtv(posti[i], static_cast<float>(g.s - g.e1));
    }
    return true;
}

// The designed end plate into the record: the beam stops at the plate's
// back face; the column's stiffeners and web plate kept with the joint.
void ScriviFlangia(R& r, uint8_t c, const pr::TFlangia& p)
{
    r.Scrivi<int32_t>(R::Risultato24756, InteroMm(p.Spessore));
    if (FlangiaColonnaFaccia(c)) {
        // On a counter-plate the beam stops at the column's flange tips
        // beyond both plates.
        r.Scrivi<int32_t>(R::Risultato24772, InteroMm(p.Spessore * (FlangiaContropiastra(c) ? 2 : 1)));
        r.Scrivi<float>(R::IrrigidimentiSpessore, static_cast<float>(p.tIrrigidimenti));
        r.Scrivi<float>(R::IrrigidimentiLarghezza, static_cast<float>(p.bIrrigidimenti));
        r.Scrivi<float>(R::IrrigidimentiGola, static_cast<float>(p.aIrrigidimenti));
        r.Scrivi<float>(R::PiattoAnimaSpessore, static_cast<float>(p.tPiattoAnima));
        r.Scrivi<float>(R::PiattoAnimaLarghezza, static_cast<float>(p.bPiattoAnima));
        r.Scrivi<float>(R::PiattoAnimaLunghezza, static_cast<float>(p.lPiattoAnima));
        r.Scrivi<float>(R::PiattoAnimaGola, static_cast<float>(p.aPiattoAnima));
    }
    r.Scrivi<uint8_t>(R::Progettato, 1);
}

// An end plate on a column's web with braces: each brace an angle whose
// section the record keeps (else refused: the plate cannot be designed
// without the brace's shares), beam 1's face in places 1 and 2, the other
// face's in 3 and 4; the gussets and the plate designed together, the
// column's web under the gussets left to check apart.
bool FlangiaConControventi(R& r, TEsitoUnione& e, const pr::TDatiFlangia& f, int verso, TDocumenti* doc)
{
    std::string& msg = e.Motivo;
    pr::TDatiFlangiaControvento d;
    d.Flangia = f;
    d.tMin = r.Fazzoletto();
    std::vector<int> posti;
    for (int k = 1; k <= 4; ++k) {
        r.SetControventoCollegamento(k, {});
        r.SetGolaFazzolettoColonna(k, 0);
        r.SetEstremoCtv(k, 0);
    }
    for (int k = 1; k <= 4; ++k) {
        if (!r.ControventoPresente(k))
            continue;
        pr::TDatiControvento c;
        if (!ControventoAngolare(r, k, kFlangiaControventoAngolare, c, msg))
            return false;
        d.Controventi.push_back(c);
        d.Facce.push_back(k <= 2 ? 0 : 1);
        posti.push_back(k);
    }
    if (posti.empty()) {
        msg = kFlangiaControvento;
        return false;
    }
    // The extension where the larger moment pulls; moments of one size
    // either way leave it free: away from the braces, where they all come
    // from one side.
    const bool sotto = std::any_of(d.Controventi.begin(), d.Controventi.end(),
                                   [](const pr::TDatiControvento& c) { return c.Alzo < 0; });
    const bool sopra = std::any_of(d.Controventi.begin(), d.Controventi.end(),
                                   [](const pr::TDatiControvento& c) { return c.Alzo >= 0; });
    d.EstensioneSotto = verso < 0 || (verso == 0 && sopra && !sotto);
    const auto p = pr::ProgettaFlangiaControvento(d);
    Esito(e, p);
    if (!p.Verificato()) {
        msg = p.Messaggio.empty() ? e.Motivo : p.Messaggio;
        return false;
    }
    r.SetFazzoletto(InteroMm(p.Controvento.Spessore));
    R::TFazzolettiFlangia z;
    for (std::size_t i = 0; i < posti.size(); ++i) {
        const auto& g = p.Controvento.Controventi[i];
        const int k = posti[i];
        r.SetControventoCollegamento(k, {static_cast<uint8_t>(g.NumBulloni), static_cast<uint8_t>(g.Diametro),
                                         static_cast<float>(g.a)});
        r.SetGolaFazzolettoColonna(k, static_cast<float>(g.aColonna));
        // The brace's end its end distance short of its first bolt from the
        // working point, which is h / 2 off the node across the beam: along
        // the member from the node, that offset's share added.
        const double a = std::abs(d.Controventi[i].Alzo) * std::numbers::pi / 180;
        r.SetEstremoCtv(k, static_cast<float>(g.s - g.e1 + f.Trave.h / 2 * std::sin(a)));
        z.Lw[static_cast<std::size_t>(k - 1)] = static_cast<float>(g.Lw);
        z.Lv[static_cast<std::size_t>(k - 1)] = static_cast<float>(g.Lv);
    }
    z.H = {static_cast<float>(p.H[0] / 10), static_cast<float>(p.H[1] / 10)};
    z.Soluzione = p.Flangia.Rasa ? R::FlangiaRasa : R::FlangiaEstesa;
    r.SetFazzolettiFlangia(z);
    ScriviFlangia(r, r.Caso(), p.Flangia);
    if (doc)
        doc->Scrivi(d, p, pr::RelazioneFlangiaControvento, pr::DisegnaFlangiaControvento);
    e.VerificaParziale = ParteNonProgettata(r);
    if (!e.VerificaParziale.empty())
        e.Verificato = false;
    return true;
}

// The bracing of a base: its force's vertical part adds to the column's
// axial force (`snMax`, `snMin`, the solver's sense), its horizontal part to
// the shear `V`, each at its worst whatever the combination (the sum of the
// sizes bounds the sum). Its end shear square to it: in its vertical plane
// up or down by cos α, level by at most its whole size (square to that
// plane all of it).
void QuotaControvento(const R::TControvento& cv, double& snMax, double& snMin, double& V)
{
    const double a = cv.Alzo * std::numbers::pi / 180;
    const double sv = std::sin(a), ch = std::abs(std::cos(a));
    snMax += std::max(sv * cv.Nmax, sv * cv.Nmin) + ch * cv.V;
    snMin += std::min(sv * cv.Nmax, sv * cv.Nmin) - ch * cv.V;
    V += ch * std::max(std::abs(cv.Nmax), std::abs(cv.Nmin)) + cv.V;
}

// A base's designer data from its record: the column, the record's forces
// (with its braces'), the steels, the concrete, the plate's room; false
// with the reason when the record cannot give them.
bool DatiPiastraBaseRecord(const R& r, pr::TDatiPiastraBase& b, std::string& msg)
{
    const uint8_t c = r.Caso();
    b.Colonna = Profilo(r, true);
    // The solver's axial force is positive in tension: the largest
    // compression for the concrete, the least for the friction and,
    // below 0, the uplift.
    const auto sn = Forza(r, F_SN);
    double snMax = sn.Massimo, snMin = sn.Minimo;
    double V = std::hypot(Forza(r, F_T1).Grandezza(), Forza(r, F_T2).Grandezza());
    for (int k = 1; k <= 4; ++k) {
        if (!r.ControventoPresente(k))
            continue;
        R::TControvento cv;
        if (!ForzeControvento(r, k, cv, msg))
            return false;
        QuotaControvento(cv, snMax, snMin, V);
    }
    b.N = -snMin * 10;
    b.Nmin = -snMax * 10;
    b.V = V * 10;
    // The fixed base takes the column's moments (M1 in the plane of its
    // web); the hinged ones, and the base of a braced column, none.
    if (c == 2) {
        b.M = Forza(r, F_M1).Grandezza() * 1e4;
        b.Mdebole = Forza(r, F_M2).Grandezza() * 1e4;
    }
    b.fy = r.Leggi<float>(R::Sigma1) / 10;
    b.fu = Fu(b.fy);
    b.BetaW = BetaW(b.fy);
    b.fck = r.Leggi<float>(R::ClsValore2) / 10;
    b.B = b.Colonna.b + 100;
    b.L = b.Colonna.h + 200;
    b.Bs = r.Leggi<int32_t>(R::AppoggioB);
    b.Ls = r.Leggi<int32_t>(R::AppoggioL);
    b.hef = r.ProfonditaTirafondi();
    b.Tirafondi = static_cast<pr::TTipoTirafondi>(std::min<uint8_t>(r.TipoTirafondi(), 2));
    b.TauRk = r.TauTirafondi();
    b.Classe = r.ClasseTirafondi();
    b.hSupporto = r.Leggi<int32_t>(R::AltezzaPlinto) * 10.0;
    if (b.B > r.Leggi<int32_t>(R::LarghezzaUtile) * 10.0 || b.L > r.Leggi<int32_t>(R::ProfonditaUtile) * 10.0) {
        msg = kSenzaSpazio;
        return false;
    }
    return true;
}

// Our designers on the working record: the case's designer with the
// record's members, materials and forces (daN -> N, daN·m -> N·mm,
// daN/cm² -> N/mm²); its results back into the record, its checks and the
// reason of a refusal in `e`.
bool ProgettaRecord(R& r, TEsitoUnione& e, TDocumenti* doc = nullptr)
{
    e = {};
    if (!r.ConEstremi())
        e.Avviso = kForzeDaRicalcolare;
    std::string& msg = e.Motivo;
    r.Scrivi<uint8_t>(R::Progettato, 0);
    const uint8_t c = r.Caso();
    if (Base(c)) {
        for (int k = 1; k <= 4; ++k) {
            r.SetControventoCollegamento(k, {});
            r.SetGolaFazzolettoColonna(k, 0);
            r.SetEstremoCtv(k, 0);
        }
        pr::TDatiPiastraBase b;
        if (!DatiPiastraBaseRecord(r, b, msg))
            return false;
        const auto p = pr::ProgettaPiastraBase(b);
        Esito(e, p);
        if (!p.Verificato()) {
            msg = p.Messaggio;
            return false;
        }
        R::TPiastra q;
        q.Larghezza = InteroMm(b.B), q.Lunghezza = InteroMm(b.L), q.Diametro = b.Diametro;
        q.Esterno = InteroMm(p.Spessore);
        const float eb = static_cast<float>(b.DistBordo);
        q.Bulloni = {{eb, eb}, {static_cast<float>(b.B) - eb, eb}, {eb, static_cast<float>(b.L) - eb},
                     {static_cast<float>(b.B) - eb, static_cast<float>(b.L) - eb}};
        pr::TDatiCollegamentoControventi dc;
        pr::TCollegamentoControventi qc;
        if (c == 5 && !CollegamentoControventi(r, b, p.Spessore, e, dc, qc))
            return false;
        r.SetCalcestruzzoDaVerificare(p.CalcestruzzoDaVerificare);
        r.SetPiastra(q);
        r.Scrivi<uint8_t>(R::Progettato, 1);
        if (doc) {
            // One report of both parts: the connection's written on its own
            // would take the plate's file.
            if (qc.Progettato) {
                doc->Raccogli(qc);
                if (doc->Raccogli(p)) {
                    doc->Relazione = pr::RelazionePiastraBaseControventi(doc->Rtf, b, p, dc, qc);
                    if (!doc->Disegno.empty()) {
                        doc->ConDisegno = true;
                        const auto f = pr::DisegnaPiastraBase(doc->Disegno, b, p);
                        doc->Fogli.insert(doc->Fogli.end(), f.begin(), f.end());
                    }
                }
            } else {
                // A braced base whose braces' connection is left to design:
                // its bolts, gusset and welds are not in its parts.
                if (c == 5)
                    doc->Parti.NonComputate.push_back("collegamento dei controventi, non progettato");
                doc->Scrivi(b, p, pr::RelazionePiastraBase, pr::DisegnaPiastraBase);
            }
        }
        e.VerificaParziale = ParteNonProgettata(r);
        if (!e.VerificaParziale.empty())
            e.Verificato = false;
        return true;
    }
    if (c == 7 || FlangiaColonnaFaccia(c)) {
        pr::TDatiFlangia f;
        // On the column's flange the column is the record's first member,
        // the beam its second.
        f.Trave = Profilo(r, c == 7);
        f.fy = r.Leggi<float>(c == 7 ? R::Sigma1 : R::Sigma2) / 10;
        f.fu = Fu(f.fy);
        // The extension where the larger moment pulls; the other sign's
        // moment, if any, on the shear row.
        const auto m = Forza(r, F_M1);
        const double piu = std::max(m.Massimo, 0.0), meno = std::max(-m.Minimo, 0.0);
        f.M = std::max(piu, meno) * 1e4;
        f.Mopposto = std::min(piu, meno) * 1e4;
        if (FlangiaColonnaFaccia(c)) {
            // A record without the column's forces was designed with the
            // bare web unreduced by the column's own stress: designed again
            // only from the model's forces.
            if (r.Leggi<int32_t>(R::FirmaColonnaFlangia) != R::VersioneColonnaFlangia) {
                msg = kTestaDaRicalcolare;
                return false;
            }
            f.Colonna = Profilo(r, true);
            f.SullAnima = FlangiaAnima(c);
            f.Contropiastra = FlangiaContropiastra(c);
            f.ColonnaInterrotta = r.Leggi<uint8_t>(R::ColonnaInterrotta) != 0;
            f.fyColonna = r.Leggi<float>(R::Sigma1) / 10;
            f.fuColonna = Fu(f.fyColonna);
            f.BetaWColonna = BetaW(f.fyColonna);
            for (std::size_t k = 0; k < 2; ++k) {
                auto& q = f.ForzeColonna[k];
                q.N = r.Leggi<float>(R::ColonnaNmin + 4 * k) * 10.0;
                q.Nmax = r.Leggi<float>(R::ColonnaNmax + 4 * k) * 10.0;
                q.M = r.Leggi<float>(R::ColonnaM1 + 4 * k) * 1e4;
                q.Mdebole = r.Leggi<float>(R::ColonnaM2 + 4 * k) * 1e4;
                q.V = r.Leggi<float>(R::ColonnaT1 + 4 * k) * 10.0;
            }
            // The other beam's moment turned as the design's: positive where
            // it pulls the same flange of its own as M does of this beam's.
            std::tie(f.MAltraMax, f.MAltraMin) =
                MomentoAltraTraveGirato(VersoEstensione(piu, meno), r.Leggi<float>(R::AltraTraveMmax) * 1e4,
                                        r.Leggi<float>(R::AltraTraveMmin) * 1e4);
            // A beam on each flange in one joint: the first block holds
            // both beams' extremes, the plates alike for their envelope; the
            // other beam's moment in the panel as for a beam on the other
            // flange.
            f.DueAli = FlangeDueAli(c);
        }
        f.V = Forza(r, F_T1).Grandezza() * 10;
        f.VFuori = Forza(r, F_T2).Grandezza() * 10;
        f.N = Grande(Forza(r, F_SN)) * 10;
        if (FlangeDueFacce(c)) {
            // The two plates alike, each for the larger of the two beams'
            // moments (the first block holds both beams' extremes, the
            // second the second beam's, in the same sense: a hogging moment
            // of both is of one sign); the web for their difference at the
            // worst pairing, the shears' sum on its bearing.
            const auto m2 = r.Estremo(2, F_M1);
            const double piu2 = std::max({m.Massimo, m2.Massimo, 0.0}),
                         meno2 = std::max({-m.Minimo, -m2.Minimo, 0.0});
            f.M = std::max(piu2, meno2) * 1e4;
            f.Mopposto = std::min(piu2, meno2) * 1e4;
            f.MSquilibrio = std::max(std::abs(m.Massimo - m2.Minimo), std::abs(m.Minimo - m2.Massimo)) * 1e4;
            const double V1 = f.V, V2 = r.Estremo(2, F_T1).Grandezza() * 10;
            f.V = std::max(V1, V2), f.VAltra = std::min(V1, V2);
            const double N2 = Grande(r.Estremo(2, F_SN)) * 10;
            if (std::abs(N2) > std::abs(f.N))
                f.N = N2;
            f.DueLati = true;
        }
        if (FlangiaControvento(c)) {
            // The record's moment is positive where it pulls the beam's top
            // flange (the solver's is positive sagging).
            const double su = FlangeDueFacce(c) ? std::max({m.Massimo, r.Estremo(2, F_M1).Massimo, 0.0}) : piu,
                         giu = FlangeDueFacce(c) ? std::max({-m.Minimo, -r.Estremo(2, F_M1).Minimo, 0.0}) : meno;
            return FlangiaConControventi(r, e, f, VersoEstensione(su, giu), doc);
        }
        const auto p = pr::ProgettaFlangia(f);
        Esito(e, p);
        if (!p.Verificato()) {
            msg = p.Messaggio;
            return false;
        }
        // The seat angle under the plate takes the beam's shear (on the
        // web's two faces the larger, both on the web's bearing).
        pr::TDatiSediaAngolare ds;
        pr::TSediaAngolare ps;
        if (FlangiaSedia(c)) {
            ds.Trave = f.Trave, ds.fy = f.fy, ds.fu = f.fu;
            ds.V = f.V, ds.VAltra = f.VAltra, ds.DueLati = f.DueLati;
            ds.tp = p.Spessore, ds.bp = f.bp > 0 ? f.bp : f.Trave.b;
            ds.Colonna = f.Colonna, ds.fyColonna = f.fyColonna, ds.fuColonna = f.fuColonna;
            ds.kAnima = p.kSigmaAnima, ds.ColonnaInterrotta = f.ColonnaInterrotta;
            // On the column's flange (one seat on each with a beam on each)
            // the seat's two bolts at the plate's gauge, the web in tension
            // behind them at the panel's beta.
            ds.SullAla = FlangiaAla(c), ds.DueAli = FlangeDueAli(c);
            ds.w = f.w, ds.Beta = p.Beta;
            ds.Diametro = f.Diametro, ds.Classe = f.Classe;
            ps = pr::ProgettaSediaAngolare(ds);
            pr::TEsitoProgetto tutto = p;
            tutto.Verifiche.insert(tutto.Verifiche.end(), ps.Verifiche.begin(), ps.Verifiche.end());
            tutto.Progettato = ps.Progettato;
            tutto.Errore = ps.Errore;
            tutto.Messaggio = ps.Messaggio;
            Esito(e, tutto);
            if (!tutto.Verificato()) {
                msg = tutto.Messaggio.empty() ? e.Motivo : tutto.Messaggio;
                return false;
            }
            r.SetSedia({static_cast<float>(ps.Angolare.b), static_cast<float>(ps.Angolare.t),
                        static_cast<float>(ps.Lunghezza), static_cast<float>(ps.g), static_cast<float>(ps.Passo),
                        ps.NumBulloni});
        }
        if (FlangiaContropiastra(c))
            r.SetContropiastra({static_cast<float>(p.lContropiastra), static_cast<float>(f.Colonna.h),
                                static_cast<float>(p.Spessore), static_cast<float>(p.aContropiastra)});
        ScriviFlangia(r, c, p);
        if (doc && FlangiaSedia(c) && (doc->Raccogli(ps), doc->Raccogli(p))) {
            doc->Relazione = pr::RelazioneFlangiaSedia(doc->Rtf, f, p, ds, ps);
            if (!doc->Disegno.empty()) {
                doc->ConDisegno = true;
                for (const auto& foglio : {pr::DisegnaFlangia(doc->Disegno, f, p),
                                           pr::DisegnaSediaAngolare(doc->Disegno.string() + " sedia", ds, ps)})
                    doc->Fogli.insert(doc->Fogli.end(), foglio.begin(), foglio.end());
            }
        } else if (doc && !FlangiaSedia(c)) {
            doc->Scrivi(f, p, pr::RelazioneFlangia, pr::DisegnaFlangia);
        }
        return true;
    }
    if (Nervatura(c)) {
        // The rib passes the beam's shear and axial force only, as a fin
        // plate: a beam that brings the support a moment is refused.
        if (const double M = Forza(r, F_M1).Grandezza(); M > kMomentoPiastraAnima) {
            char b[32];
            std::snprintf(b, sizeof b, "%.2f", M / 100);
            std::string v = b;
            std::replace(v.begin(), v.end(), '.', ',');
            msg = "Nervatura: la trave porta all'unione un momento di " + v + " kNm, che la nervatura non trasmette";
            return false;
        }
        if (r.Leggi<int32_t>(R::FirmaNervatura) != R::VersioneNervatura) {
            msg = kNervaturaDaRicalcolare;
            return false;
        }
        const uint8_t faccia = r.Leggi<uint8_t>(R::NervaturaFaccia);
        const uint8_t forma = r.Leggi<uint8_t>(c == 32 ? R::TipoProfColonna : R::TipoProfTrave);
        if (forma != 1) {
            msg = kNervaturaSoloDoppioT;
            return false;
        }
        pr::TDatiNervatura a;
        a.Trave = Profilo(r, false);
        const auto s = Profilo(r, true);
        a.fyTrave = r.Leggi<float>(R::Sigma2) / 10;
        a.fuTrave = Fu(a.fyTrave);
        a.fyPiastra = a.fyTrave, a.fuPiastra = a.fuTrave;
        a.V = Forza(r, F_T1).Grandezza() * 10;
        a.VFuori = Forza(r, F_T2).Grandezza() * 10;
        a.N = Grande(Forza(r, F_SN)) * 10;
        a.Doppia = c == 35;
        a.fySupporto = r.Leggi<float>(R::Sigma1) / 10;
        a.fuSupporto = Fu(a.fySupporto);
        a.BetaW = BetaW(std::min(a.fyPiastra, a.fySupporto));
        // The face sheared along the welds: a column's flange (the rib in
        // the beam's plane, which a skew beam turns off the column's web),
        // a column's web or a primary's, with a beam's on its other face.
        a.tSupporto = faccia == 1 ? s.tf : s.tw;
        a.VOpposto = r.Leggi<float>(R::NervaturaTaglioOpposto) * 10;
        // On a column's web the bolts' axis runs towards its flanges.
        if (c == 32 && faccia != 1)
            a.SporgenzaAli = (s.b - s.tw) / 2, a.LuceFraLeAli = s.h - 2 * s.tf;
        if (c != 32) {
            // The secondary's top `sotto` below the primary's: its notches
            // clear the primary's flanges and roots, 8 mm beyond the flange
            // tips; the rib on both beams' straight webs.
            const double sotto = r.Leggi<float>(R::NervaturaSotto);
            const auto intaglio = [&](double v) { return v <= 0 ? 0.0 : std::max(v, a.Trave.r); };
            const double lunghezza = (s.b - s.tw) / 2 + 8 - a.Gioco;
            a.IntaglioSopra = lunghezza > 0 ? intaglio(s.tf + s.r - sotto) : 0;
            a.IntaglioSotto = lunghezza > 0 ? intaglio(sotto + a.Trave.h - (s.h - s.r - s.tf)) : 0;
            a.Da = std::max(a.Trave.tf + a.Trave.r, s.tf + s.r - sotto);
            a.A = std::min(a.Trave.h - a.Trave.tf - a.Trave.r, s.h - s.tf - s.r - sotto);
            if (!(a.A > a.Da)) {
                msg = "Nervatura: la trave secondaria non ha anima di fronte a quella della principale";
                return false;
            }
            a.LunghezzaIntaglio = a.IntaglioSopra > 0 || a.IntaglioSotto > 0 ? lunghezza : 0;
            a.Principale = s, a.SottoPrincipale = sotto;
            r.Scrivi<float>(R::IntaglioSopraL, static_cast<float>(a.IntaglioSopra > 0 ? lunghezza : 0));
            r.Scrivi<float>(R::IntaglioSopraH, static_cast<float>(a.IntaglioSopra));
            r.Scrivi<float>(R::IntaglioSottoL, static_cast<float>(a.IntaglioSotto > 0 ? lunghezza : 0));
            r.Scrivi<float>(R::IntaglioSottoH, static_cast<float>(a.IntaglioSotto));
        } else {
            for (std::size_t o : {R::IntaglioSopraL, R::IntaglioSopraH, R::IntaglioSottoL, R::IntaglioSottoH})
                r.Scrivi<float>(o, 0);
        }
        const auto p = pr::ProgettaNervatura(a);
        Esito(e, p);
        if (!p.Verificato()) {
            msg = p.Messaggio;
            return false;
        }
        r.Scrivi<uint8_t>(R::NumBulloni, static_cast<uint8_t>(p.NumBulloni));
        r.Scrivi<int32_t>(R::DiametroBullone, a.Diametro);
        r.Scrivi<int32_t>(R::Larghezza, InteroMm(p.Altezza));
        r.Scrivi<int32_t>(R::Lunghezza, InteroMm(p.Larghezza));
        r.Scrivi<float>(R::NervaturaAltezza, static_cast<float>(p.Altezza));
        r.Scrivi<float>(R::NervaturaCentro, static_cast<float>(a.Trave.h / 2 - p.Quota - p.Altezza / 2));
        r.Scrivi<float>(R::LunghezzaInnesto, static_cast<float>(p.Larghezza));
        r.Scrivi<float>(R::Risultato1004, static_cast<float>(p.Larghezza - a.Gioco));
        r.Scrivi<float>(R::NervaturaGioco, static_cast<float>(c == 35 ? a.Gioco : 0));
        r.Scrivi<float>(R::NervaturaGioco2, 0);
        r.Scrivi<uint8_t>(R::Progettato, 1);
        if (doc)
            doc->Scrivi(a, p, pr::RelazioneNervatura, pr::DisegnaNervatura);
        return true;
    }
    if (PiastraAnima(c)) {
        // The fin plate passes the beam's shear and axial force only; a
        // beam that brings the column a moment (beyond the 10 daN·m the
        // admission takes as none) is refused, not verified without it.
        if (const double M = Forza(r, F_M1).Grandezza(); M > kMomentoPiastraAnima) {
            char b[32];
            std::snprintf(b, sizeof b, "%.2f", M / 100);
            std::string v = b;
            std::replace(v.begin(), v.end(), '.', ',');
            msg = "Piastra d'anima: la trave porta all'unione un momento di " + v +
                  " kNm, che la piastra non trasmette (coprigiunti delle ali non progettati)";
            return false;
        }
        pr::TDatiPiastraAnima a;
        a.Trave = Profilo(r, false);
        a.fyTrave = r.Leggi<float>(R::Sigma2) / 10;
        a.fuTrave = Fu(a.fyTrave);
        a.fyPiastra = a.fyTrave, a.fuPiastra = a.fuTrave;
        a.V = Forza(r, F_T1).Grandezza() * 10;
        // The beam's shear about its minor axis, across the plate.
        a.VFuori = Forza(r, F_T2).Grandezza() * 10;
        // The beam's axial force goes through the same bolts; the designer
        // takes either sign at the larger size.
        a.N = Grande(Forza(r, F_SN)) * 10;
        // On the column's web (29, 31) the web takes the plate's shear, and
        // that of a beam on its other side; on a flange the web is right
        // behind the plate.
        if (c == 29 || c == 31) {
            a.tSupporto = r.Leggi<float>(R::ProfiloTw1);
            a.fySupporto = r.Leggi<float>(R::Sigma1) / 10;
            a.DueLati = r.Leggi<uint8_t>(R::EntrambiLati) != 0;
            if (r.ConEstremi())
                a.VOpposto = r.Leggi<float>(R::TaglioOpposto) * 10;
        }
        const auto p = pr::ProgettaPiastraAnima(a);
        Esito(e, p);
        if (!p.Verificato()) {
            msg = p.Messaggio;
            return false;
        }
        r.Scrivi<uint8_t>(R::NumBulloni, static_cast<uint8_t>(p.NumBulloni));
        r.Scrivi<int32_t>(R::Larghezza, InteroMm(p.Altezza));
        r.Scrivi<int32_t>(R::Lunghezza, InteroMm(p.Larghezza));
        r.Scrivi<int32_t>(R::Risultato24772, InteroMm(a.Gioco));
        r.Scrivi<int32_t>(R::Risultato24756, 0);
        r.Scrivi<uint8_t>(R::Progettato, 1);
        if (doc)
            doc->Scrivi(a, p, pr::RelazionePiastraAnima, pr::DisegnaPiastraAnima);
        return true;
    }
    if (Squadrette(c)) {
        // The cleats pass the beam's shear and axial force only; a beam that
        // brings the primary a moment (beyond the 10 daN·m the admission
        // takes as none) is refused, not verified without it.
        // With the cover plate over the top flanges (9) the moment is the
        // couple of the plate and the cleats.
        if (const double M = Forza(r, F_M1).Grandezza(); c == 8 && M > kMomentoPiastraAnima) {
            char b[32];
            std::snprintf(b, sizeof b, "%.2f", M / 100);
            std::string v = b;
            std::replace(v.begin(), v.end(), '.', ',');
            msg = "Squadrette: la trave porta all'unione un momento di " + v +
                  " kNm, che le squadrette non trasmettono";
            return false;
        }
        // The secondary is the record's second member, the primary its first.
        pr::TDatiSquadrette q;
        q.Trave = Profilo(r, false);
        const auto p1 = Profilo(r, true);
        q.fyTrave = r.Leggi<float>(R::Sigma2) / 10;
        q.fuTrave = Fu(q.fyTrave);
        q.fy = q.fyTrave, q.fu = q.fuTrave;
        q.V = Forza(r, F_T1).Grandezza() * 10;
        q.N = Grande(Forza(r, F_SN)) * 10;
        q.tSupporto = p1.tw;
        q.fySupporto = r.Leggi<float>(R::Sigma1) / 10;
        q.fuSupporto = Fu(q.fySupporto);
        q.DueLati = r.Leggi<uint8_t>(R::EntrambiLati) != 0;
        // A record that does not say whether the primary goes on past the
        // node is taken as stopping there, on the safe side.
        q.SupportoInterrotto = r.Leggi<int32_t>(R::FirmaSquadrette) != R::VersioneSquadrette ||
                               r.Leggi<uint8_t>(R::PrincipaleInterrotta) != 0;
        q.Gioco = kGiocoSquadrette;
        // The notches that clear the primary's flanges and roots, from the
        // secondary's top lying `sotto` below the primary's: a notch under
        // the secondary's root radius is cut to it; its length from the
        // beam's end 8 mm beyond the primary's flange.
        const double sotto = r.Leggi<int32_t>(R::Larghezza);
        const auto intaglio = [&](double v) { return v <= 0 ? 0.0 : std::max(v, q.Trave.r); };
        const double lunghezza = (p1.b - p1.tw) / 2 + 8 - std::min(kGiocoSquadrette, q.Gioco);
        q.IntaglioSopra = lunghezza > 0 ? intaglio(p1.tf + p1.r - sotto) : 0;
        q.IntaglioSotto = lunghezza > 0 ? intaglio(sotto + q.Trave.h - (p1.h - p1.r - p1.tf)) : 0;
        q.LunghezzaIntaglio = q.IntaglioSopra > 0 || q.IntaglioSotto > 0 ? lunghezza : 0;
        // The support's legs on the primary's straight web.
        q.SupportoDa = p1.tf + p1.r - sotto;
        q.SupportoA = p1.h - p1.tf - p1.r - sotto;
        if (c == 9) {
            // The plate lies flat over the primary's top flange: the
            // secondaries' tops flush with it or above.
            if (sotto > 0) {
                msg = kCoprigiuntoSottoPrincipale;
                return false;
            }
            q.Coprigiunto = true;
            q.M = Forza(r, F_M1).Grandezza() * 1e4;
            // Between the two flanges' ends: each beam's end at the gap
            // from the primary's web, its top flange notched back beyond.
            q.Varco = 2 * (p1.tw / 2 + q.Gioco + (q.IntaglioSopra > 0 ? q.LunghezzaIntaglio : 0));
        }
        const auto p = pr::ProgettaSquadrette(q);
        Esito(e, p);
        if (!p.Verificato()) {
            msg = p.Messaggio;
            return false;
        }
        r.Scrivi<uint8_t>(R::NumBulloni, static_cast<uint8_t>(p.NumBulloni));
        r.Scrivi<int32_t>(R::DiametroBullone, q.Diametro);
        r.Scrivi<int32_t>(R::Lunghezza, InteroMm(p.Lunghezza));
        r.Scrivi<int32_t>(R::Risultato24772, InteroMm(q.Gioco));
        r.Scrivi<int32_t>(R::LatoSquadrette, InteroMm(p.Angolare.b));
        r.Scrivi<int32_t>(R::SpessoreSquadrette, InteroMm(p.Angolare.t));
        // The cover plate's width along the primary, which a primary that
        // stops there reaches; its other sizes behind the cleats' tag.
        const auto& cp = p.Coprigiunto;
        r.Scrivi<int32_t>(R::LunghezzaCoprigiunto, c == 9 ? InteroMm(cp.Larghezza) : 0);
        if (r.Leggi<int32_t>(R::FirmaSquadrette) == R::VersioneSquadrette || c == 9) {
            if (r.Leggi<int32_t>(R::FirmaSquadrette) != R::VersioneSquadrette) {
                // An older record: the primary taken as stopping there.
                r.Scrivi<int32_t>(R::FirmaSquadrette, R::VersioneSquadrette);
                r.Scrivi<uint8_t>(R::PrincipaleInterrotta, 1);
            }
            r.Scrivi<float>(R::CoprigiuntoSpessore, static_cast<float>(cp.Spessore));
            r.Scrivi<float>(R::CoprigiuntoLunghezza, static_cast<float>(cp.Lunghezza));
            r.Scrivi<int32_t>(R::CoprigiuntoBulloni, 2 * cp.File);
            r.Scrivi<int32_t>(R::CoprigiuntoDiametro, cp.Diametro);
        }
        r.Scrivi<uint8_t>(R::Progettato, 1);
        if (doc)
            doc->Scrivi(q, p, pr::RelazioneSquadrette, pr::DisegnaSquadrette);
        e.VerificaParziale = ParteNonProgettata(r);
        if (!e.VerificaParziale.empty())
            e.Verificato = false;
        return true;
    }
    if (Coprigiunto(c)) {
        pr::TDatiCoprigiunto g;
        g.Profilo = Profilo(r, true);
        // Another profile beyond the joint: packs fill the steps.
        const auto altro = Profilo(r, false);
        if (altro.h != g.Profilo.h || altro.b != g.Profilo.b || altro.tw != g.Profilo.tw || altro.tf != g.Profilo.tf ||
            altro.r != g.Profilo.r)
            g.Altro = altro;
        // The weaker of the two members' steels.
        const float s1 = r.Leggi<float>(R::Sigma1), s2 = r.Leggi<float>(R::Sigma2);
        g.fy = (s1 > 0 && s2 > 0 ? std::min(s1, s2) : std::max(s1, s2)) / 10;
        g.fu = Fu(g.fy);
        g.M = Forza(r, F_M1).Grandezza() * 1e4;
        g.Mdebole = Forza(r, F_M2).Grandezza() * 1e4;
        g.V = Forza(r, F_T1).Grandezza() * 10;
        g.VFuori = Forza(r, F_T2).Grandezza() * 10;
        g.N = Grande(Forza(r, F_SN)) * 10;
        const auto p = pr::ProgettaCoprigiunto(g);
        Esito(e, p);
        if (!p.Verificato()) {
            msg = p.Errore == pr::ERR_ImbottituraSpessa ? kProfiliCoprigiunto + pr::Mm(std::max(p.tPaccoAla, p.tPaccoAnima)) +
                                                             " mm, più spesse dei " + pr::Mm(g.PaccoMassimo) +
                                                             " mm che il giunto prevede"
                                                       : p.Messaggio;
            return false;
        }
        r.Scrivi<uint8_t>(R::Progettato, 1);
        if (doc)
            doc->Scrivi(g, p, pr::RelazioneCoprigiunto, pr::DisegnaCoprigiunto);
        return true;
    }
    if (FlangiaColonna(c)) {
        pr::TDatiFlangiaColonna f;
        f.Inferiore = Profilo(r, true);
        f.Superiore = Profilo(r, false);
        // The plates of the weaker of the two columns' steels.
        const float s1 = r.Leggi<float>(R::Sigma1), s2 = r.Leggi<float>(R::Sigma2);
        f.fy = (s1 > 0 && s2 > 0 ? std::min(s1, s2) : std::max(s1, s2)) / 10;
        f.fu = Fu(f.fy);
        f.BetaW = BetaW(f.fy);
        const auto sn = Forza(r, F_SN);
        f.Nmax = sn.Massimo * 10, f.Nmin = sn.Minimo * 10;
        f.M = Forza(r, F_M1).Grandezza() * 1e4;
        f.Mdebole = Forza(r, F_M2).Grandezza() * 1e4;
        f.V = Forza(r, F_T1).Grandezza() * 10;
        f.VFuori = Forza(r, F_T2).Grandezza() * 10;
        const auto p = pr::ProgettaFlangiaColonna(f);
        Esito(e, p);
        if (!p.Verificato()) {
            msg = p.Messaggio;
            return false;
        }
        // Variant 2: one plate on each column, both together here, each
        // column's end short of the node by its own plate.
        r.Scrivi<uint8_t>(R::VarianteFlangia, 2);
        r.Scrivi<int32_t>(R::Larghezza, InteroMm(2 * p.Spessore));
        r.Scrivi<int32_t>(R::Lunghezza, InteroMm(p.hp));
        r.Scrivi<int32_t>(R::DiametroBullone, p.Diametro);
        r.Scrivi<uint8_t>(R::NumBulloni, 4);
        r.Scrivi<uint8_t>(R::Progettato, 1);
        if (doc)
            doc->Scrivi(f, p, pr::RelazioneFlangiaColonna, pr::DisegnaFlangiaColonna);
        return true;
    }
    if (FazzolettoNodo(c)) {
        pr::TDatiFazzolettoControventi f;
        std::vector<int> posti;
        double fy = 0;
        for (int k = 1; k <= 4; ++k) {
            if (!r.ControventoPresente(k))
                continue;
            pr::TDatiControvento x;
            if (!ControventoAngolare(r, k, kFazzolettoSoloAngolari, x, msg))
                return false;
            // Places 1 and 2 run the way of the first brace, 3 and 4 the
            // other way: each one's direction in the braces' vertical plane.
            if (k > 2)
                x.Alzo = 180 - x.Alzo;
            fy = fy > 0 ? std::min(fy, x.fy) : x.fy;
            f.Controventi.push_back(x);
            posti.push_back(k);
        }
        if (posti.size() < 2) {
            msg = kControventiFazzoletto;
            return false;
        }
        // The gusset of the braces' weakest steel.
        f.fy = fy, f.fu = Fu(fy);
        f.tMin = r.Fazzoletto();
        const auto p = pr::ProgettaFazzolettoControventi(f);
        Esito(e, p);
        if (!p.Verificato()) {
            msg = p.Messaggio;
            return false;
        }
        r.SetFazzoletto(InteroMm(p.Spessore));
        for (std::size_t i = 0; i < posti.size(); ++i) {
            const auto& g = p.Controventi[i];
            r.SetControventoCollegamento(posti[i], {static_cast<uint8_t>(g.NumBulloni), static_cast<uint8_t>(g.Diametro), 0});
            r.SetEstremoCtv(posti[i], static_cast<float>(p.Estremi[i]));
        }
        r.Scrivi<uint8_t>(R::Progettato, 1);
        if (doc)
            doc->Scrivi(f, p, pr::RelazioneFazzolettoControventi, pr::DisegnaFazzolettoControventi);
        return true;
    }
    if (FlangiaCA(c)) {
        if (!r.FacciaNota()) {
            msg = kFacciaDaRicalcolare;
            return false;
        }
        pr::TDatiFlangiaCA f;
        f.Trave = Profilo(r, false);
        // The plate of the beam's steel (the record holds the beam's alone).
        const float s1 = r.Leggi<float>(R::Sigma1), s2 = r.Leggi<float>(R::Sigma2);
        f.fy = (s1 > 0 && s2 > 0 ? std::min(s1, s2) : std::max(s1, s2)) / 10;
        f.fu = Fu(f.fy), f.BetaW = BetaW(f.fy);
        // A beam's axial force is kept with the sign the decoding gives
        // beams, positive in compression (the solver's negated): the
        // designer's tension positive is its opposite. The moment's size
        // (the layout is the same either way).
        const auto sn = Forza(r, F_SN);
        f.Nmax = -sn.Minimo * 10, f.Nmin = -sn.Massimo * 10;
        f.M = Forza(r, F_M1).Grandezza() * 1e4;
        f.Mdebole = Forza(r, F_M2).Grandezza() * 1e4;
        f.V = Forza(r, F_T1).Grandezza() * 10;
        f.VFuori = Forza(r, F_T2).Grandezza() * 10;
        f.fck = r.Leggi<float>(R::ClsValore2) / 10;
        f.Bs = r.Leggi<int32_t>(R::LarghezzaFaccia);
        f.hSupporto = r.Leggi<int32_t>(R::ProfonditaFaccia);
        f.Sopra = r.Leggi<float>(R::FacciaSopra);
        f.Sotto = r.Leggi<float>(R::FacciaSotto);
        f.hef = r.ProfonditaTirafondi();
        f.Tirafondi = static_cast<pr::TTipoTirafondi>(std::min<uint8_t>(r.TipoTirafondi(), 2));
        f.TauRk = r.TauTirafondi();
        f.Classe = r.ClasseTirafondi();
        f.Contropiastra = c == 37;
        const auto p = pr::ProgettaFlangiaCA(f);
        // A stub: its splice to the beam under the same forces (those at
        // the node, on the safe side), its checks beside the plate's.
        pr::TDatiCoprigiunto g;
        pr::TCoprigiunto q;
        pr::TEsitoProgetto tutto = p;
        if (Innesto(c) && p.Verificato()) {
            g.Profilo = f.Trave;
            g.fy = f.fy, g.fu = f.fu;
            g.M = f.M, g.Mdebole = f.Mdebole, g.V = f.V, g.VFuori = f.VFuori;
            g.N = Grande(sn) * 10;
            q = pr::ProgettaCoprigiunto(g);
            for (auto v : q.Verifiche) {
                v.Nome = "Coprigiunto dell'innesto: " + v.Nome;
                tutto.Verifiche.push_back(v);
            }
            if (!q.Verificato()) {
                tutto.Progettato = false, tutto.Errore = q.Errore;
                tutto.Messaggio = "Coprigiunto dell'innesto: " +
                                  (q.Messaggio.empty() ? std::string("verifica non soddisfatta") : q.Messaggio);
            }
            // The stub from the plate to its end: half the splice's longer
            // plate and 50 mm for the bolts' assembly clear of the plate.
            f.Innesto = std::ceil((std::max(q.LAla, q.LAnima) / 2 + 50) / 10 - 1e-9) * 10;
        }
        Esito(e, tutto);
        if (!tutto.Verificato()) {
            msg = tutto.Messaggio;
            return false;
        }
        // The beam's end from the plate's back: the plate, the stub and the
        // splice's gap (0 without a stub).
        r.Scrivi<float>(R::LunghezzaInnesto,
                        Innesto(c) ? static_cast<float>(InteroMm(p.Spessore + f.Innesto + g.Gioco)) : 0.0f);
        r.Scrivi<float>(R::Risultato1004, 0);
        // Written again with the lengths as Single: a record read from an
        // older file and designed again is tagged as what it now holds.
        r.Scrivi<int32_t>(R::FirmaFaccia, R::VersioneFaccia);
        r.Scrivi<int32_t>(R::Larghezza, InteroMm(p.bp));
        r.Scrivi<int32_t>(R::Lunghezza, InteroMm(p.hp));
        r.Scrivi<int32_t>(R::Risultato24756, InteroMm(p.Spessore));
        r.Scrivi<int32_t>(R::DiametroBullone, p.Diametro);
        r.Scrivi<uint8_t>(R::NumBulloni, 4);
        r.Scrivi<uint8_t>(R::Progettato, 1);
        r.SetCalcestruzzoDaVerificare(p.CalcestruzzoDaVerificare);
        if (doc && Innesto(c) && (doc->Raccogli(q), doc->Raccogli(p))) {
            doc->Relazione = pr::RelazioneFlangiaInnestoCA(doc->Rtf, f, p, g, q);
            if (!doc->Disegno.empty()) {
                doc->ConDisegno = true;
                for (const auto& foglio : {pr::DisegnaFlangiaCA(doc->Disegno, f, p),
                                           pr::DisegnaCoprigiunto(doc->Disegno.string() + " innesto", g, q)})
                    doc->Fogli.insert(doc->Fogli.end(), foglio.begin(), foglio.end());
            }
        } else if (doc && !Innesto(c)) {
            doc->Scrivi(f, p, pr::RelazioneFlangiaCA, pr::DisegnaFlangiaCA);
        }
        e.VerificaParziale = ParteNonProgettata(r);
        if (!e.VerificaParziale.empty())
            e.Verificato = false;
        return true;
    }
    if (TestaColonna(c) || TestaCA(c)) {
        if (r.Leggi<int32_t>(R::FirmaTesta) != R::VersioneTesta) {
            msg = kTestaDaRicalcolare;
            return false;
        }
        // The head is a hinge: a column bent at its top (beyond what the
        // solver leaves of a released end) needs a joint that takes it.
        const double momento = std::max(r.Leggi<float>(R::TestaM1), r.Leggi<float>(R::TestaM2)) / 100.0;
        if (momento > kMomentoTesta) {
            char b[32];
            std::snprintf(b, sizeof b, "%.2f", momento);
            std::string v = b;
            std::replace(v.begin(), v.end(), '.', ',');
            msg = r.Leggi<uint8_t>(R::TestaSuMuro) != 0
                      ? "Trave in testa a un muro: la trave ha all'appoggio un momento di " + v +
                            " kNm, che l'unione (un appoggio) non trasmette"
                      : "Testa di colonna: la colonna ha in testa un momento di " + v +
                            " kNm, che l'unione (un appoggio) non trasmette";
            return false;
        }
        // The plate of the weaker of the members' steels (a concrete
        // column's record has the beam's alone).
        const float s1 = r.Leggi<float>(R::Sigma1), s2 = r.Leggi<float>(R::Sigma2);
        const double fy = (s1 > 0 && s2 > 0 ? std::min(s1, s2) : std::max(s1, s2)) / 10;
        // The column's compression is the beams' reaction, its tension the
        // uplift; the reaction at least the beams' shears together, should
        // the column's forces miss part of what the beams bring.
        const double taglio = Forza(r, F_T1).Grandezza() + r.Estremo(2, F_T1).Grandezza();
        const double R0 = std::max<double>(std::max(0.0f, -r.Leggi<float>(R::TestaNmin)), taglio) * 10.0;
        const double Rsu = std::max(0.0f, r.Leggi<float>(R::TestaNmax)) * 10.0;
        const double H = std::abs(r.Leggi<float>(R::TestaT1)) * 10.0;
        const double HFuori = std::abs(r.Leggi<float>(R::TestaT2)) * 10.0;
        const bool passante = r.Leggi<uint8_t>(R::TestaPassante) != 0;
        const auto registra = [&](const auto& p) {
            r.Scrivi<uint8_t>(R::NumPiastreTesta, 1);
            r.Scrivi<int32_t>(R::SpessorePiastraTesta, InteroMm(p.Spessore));
            r.Scrivi<int32_t>(R::Larghezza, InteroMm(p.Bp));
            r.Scrivi<int32_t>(R::Lunghezza, InteroMm(p.Lp));
            // The beam ending there reaches the plate's end beyond the node.
            r.Scrivi<int32_t>(R::Risultato24756, InteroMm(p.Lp / 2));
            r.Scrivi<int32_t>(R::DiametroBullone, p.Diametro);
            r.Scrivi<uint8_t>(R::NumBulloni, 4);
            r.Scrivi<uint8_t>(R::Progettato, 1);
        };
        if (TestaCA(c)) {
            // The plate within the room on the column's top, whose spread
            // the same room bounds.
            pr::TDatiTestaCA t;
            t.Trave = Profilo(r, false);
            t.fy = fy, t.fu = Fu(t.fy), t.BetaW = BetaW(t.fy);
            t.R = R0, t.Rsu = Rsu, t.H = H, t.HFuori = HFuori, t.Passante = passante;
            t.Muro = r.Leggi<uint8_t>(R::TestaSuMuro) != 0;
            t.fck = r.Leggi<float>(R::ClsValore2) / 10;
            t.BMax = t.Bs = r.Leggi<int32_t>(R::LarghezzaUtileTesta);
            t.LMax = t.Ls = r.Leggi<int32_t>(R::ProfonditaUtileTesta);
            t.hSupporto = r.Leggi<int32_t>(R::AltezzaPlinto) * 10.0;
            t.hef = r.ProfonditaTirafondi();
            t.Tirafondi = static_cast<pr::TTipoTirafondi>(std::min<uint8_t>(r.TipoTirafondi(), 2));
            t.TauRk = r.TauTirafondi();
            t.Classe = r.ClasseTirafondi();
            const auto p = pr::ProgettaTestaCA(t);
            Esito(e, p);
            if (!p.Verificato()) {
                msg = p.Messaggio;
                return false;
            }
            registra(p);
            r.SetCalcestruzzoDaVerificare(p.CalcestruzzoDaVerificare);
            if (doc)
                doc->Scrivi(t, p, pr::RelazioneTestaCA, pr::DisegnaTestaCA);
            e.VerificaParziale = ParteNonProgettata(r);
            if (!e.VerificaParziale.empty())
                e.Verificato = false;
            return true;
        }
        pr::TDatiTestaColonna t;
        t.Colonna = Profilo(r, true);
        t.Trave = Profilo(r, false);
        t.fy = fy, t.fu = Fu(t.fy), t.BetaW = BetaW(t.fy);
        t.R = R0, t.Rsu = Rsu, t.H = H, t.HFuori = HFuori, t.Passante = passante;
        t.Sedia = c == 27;
        if (c == 15) {
            // The brace in place 1, an angle coming down to the head.
            if (!r.ControventoPresente(1)) {
                msg = kTestaControvento;
                return false;
            }
            pr::TDatiTestaControvento tc15;
            tc15.Testa = t;
            auto& x = tc15.Controvento;
            if (!ControventoAngolare(r, 1, kTestaControventoAngolare, x, msg))
                return false;
            if (!(x.Alzo < 0)) {
                msg = kTestaControvento;
                return false;
            }
            x.Alzo = -x.Alzo;
            tc15.tMin = r.Fazzoletto();
            for (int k = 1; k <= 4; ++k) {
                r.SetControventoCollegamento(k, {});
                r.SetGolaFazzolettoColonna(k, 0);
                r.SetEstremoCtv(k, 0);
            }
            const auto p = pr::ProgettaTestaControvento(tc15);
            Esito(e, p);
            if (!p.Verificato()) {
                msg = p.Messaggio;
                return false;
            }
            registra(p.Testa);
            const auto& g = p.Controvento.Controventi.front();
            r.SetFazzoletto(InteroMm(p.Controvento.Spessore));
            r.SetControventoCollegamento(1, {static_cast<uint8_t>(g.NumBulloni), static_cast<uint8_t>(g.Diametro),
                                             static_cast<float>(g.a)});
            r.SetGolaFazzolettoColonna(1, static_cast<float>(g.aColonna));
            // The brace's end its end distance short of its first bolt,
            // from the working point; its member runs on to the node.
            r.SetEstremoCtv(1, static_cast<float>(g.s - g.e1));
            if (doc)
                doc->Scrivi(tc15, p, pr::RelazioneTestaControvento, pr::DisegnaTestaControvento);
            e.VerificaParziale = ParteNonProgettata(r);
            if (!e.VerificaParziale.empty())
                e.Verificato = false;
            return true;
        }
        const auto p = pr::ProgettaTestaColonna(t);
        Esito(e, p);
        if (!p.Verificato()) {
            msg = p.Messaggio;
            return false;
        }
        registra(p);
        if (doc)
            doc->Scrivi(t, p, pr::RelazioneTestaColonna, pr::DisegnaTestaColonna);
        e.VerificaParziale = ParteNonProgettata(r);
        if (!e.VerificaParziale.empty())
            e.Verificato = false;
        return true;
    }
    msg = "Nessun progettista per il caso " + std::to_string(c);
    return false;
}

// The steel-grade code of the strongest of the members (3 when none has a strength).
int32_t GradoAcciaio(const TUdf_Dati& d, std::initializer_list<int32_t> aste)
{
    int32_t codice = 3;
    float migliore = 0;
    for (int32_t n : aste) {
        if (n < 1)
            continue;
        const auto& t = d.Tipo(d.Asta(n).Tip);
        if (t.NumMat < 1 || d.InputMovra == nullptr)
            continue;
        const float s = d.LeggeSigmaAcciaioCarp(t.NumMat);
        if (s > migliore) {
            migliore = s;
            codice = TUdf_Dati::CodiceAcciaioCarp(
                d.InputMovra->EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, t.NumMat).Nome);
        }
    }
    return codice;
}

void Svuota(TUdf_Dati& d, TEnumUnioni k)
{
    d.DatiTM = {};
    d.DatiTM.SetCaso(DefUnione(k).CasoProgettista);
}

// The slot that holds joint i at its node.
int32_t SlotDi(const TUdf_Dati& d, int32_t i)
{
    const auto& n = d.Nodo(d.Unione(i).NumNodo);
    for (int s = 0; s < NumSlotNodo; ++s)
        if (n.VetUnioni[s].Ind == i)
            return s;
    vantor::LanciaRangeError(i, 0, static_cast<long long>(d.Unioni.size()) - 1);
}

// The side's name in the messages of the batch run.
const char* NomeLato(TLatiUnione l)
{
    switch (l) {
    case LU_Avanti: return "Avanti";
    case LU_Dietro: return "Dietro";
    case LU_Destra: return "Destra";
    case LU_Sinistra: return "Sinistra";
    }
    return "?";
}

// The processing routines: designer step, activation, record, end pieces.
bool Elabora_Base(TUdf_Dati& d, TEnumUnioni k, int32_t nodo, bool nuovo, bool automatico, bool ripristino,
                  int32_t pil, int32_t ctv2, int32_t ctv3, int32_t slot)
{
    int32_t sorgente = 0;
    if (!Elabora_Unione_UdfTM(d, nuovo, automatico, ripristino, sorgente))
        return false;
    d.VettUnioni_AttivaUnione(k, nuovo, nodo, slot, sorgente, 0, 0, {pil}, {}, {0, ctv2, ctv3, 0});
    const int32_t i = d.Nodo(nodo).VetUnioni[slot].Ind;
    d.AssegnaDatiUnioni(nuovo, k, i);
    const auto& u = d.Unione(i);
    d.AssegnaConcio(u.Pilastri[1].Num, nodo,
                    (d.DatiTM.Leggi<int32_t>(R::ContornoEsterno) + d.DatiTM.Leggi<float>(R::Malta)) / 10.0f);
    // A braced base: its braces in places 2 and 3 end where their
    // connection to the gusset leaves them.
    if (d.DatiTM.Caso() == 5)
        for (int k : {2, 3})
            if (d.DatiTM.ControventoPresente(k) && u.Ctv[k].Num > 0)
                d.AssegnaConcio(u.Ctv[k].Num, nodo, d.DatiTM.EstremoCtv(k) / 10.0f);
    return true;
}

bool Elabora_07(TUdf_Dati& d, TEnumUnioni k, int32_t nodo, bool nuovo, bool automatico, bool ripristino, int32_t t1,
                int32_t t2, int32_t slot)
{
    int32_t sorgente = 0;
    if (!Elabora_Unione_UdfTM(d, nuovo, automatico, ripristino, sorgente))
        return false;
    d.VettUnioni_AttivaUnione(k, nuovo, nodo, slot, sorgente, 0, 0, {}, {t1, t2}, {});
    const int32_t i = d.Nodo(nodo).VetUnioni[slot].Ind;
    d.AssegnaDatiUnioni(nuovo, k, i);
    const auto& u = d.Unione(i);
    const float e = d.DatiTM.Leggi<int32_t>(R::Risultato24756) / 10.0f;
    for (int j : {1, 2})
        if (u.Travi[j].Num > 0)
            d.AssegnaConcio(u.Travi[j].Num, nodo, e);
    return true;
}

bool Elabora_28_31(TUdf_Dati& d, TEnumUnioni k, int32_t nodo, bool nuovo, bool automatico, bool ripristino,
                   int32_t t1, int32_t t2, int32_t slot, const std::array<int32_t, 4>& ctv = {})
{
    int32_t sorgente = 0;
    if (!Elabora_Unione_UdfTM(d, nuovo, automatico, ripristino, sorgente))
        return false;
    d.VettUnioni_AttivaUnione(k, nuovo, nodo, slot, sorgente, 0, 0, {1}, {t1, t2},
                              FlangiaControvento(DefUnione(k).CasoProgettista)
                                  ? std::vector<int32_t>{ctv[0], ctv[1], ctv[2], ctv[3]}
                                  : std::vector<int32_t>{});
    const int32_t i = d.Nodo(nodo).VetUnioni[slot].Ind;
    d.AssegnaDatiUnioni(nuovo, k, i);
    auto& u = d.Unione(i);
    const auto& r = d.DatiTM;
    u.FlaHsupD = r.Leggi<int32_t>(R::Risultato24756) / 10.0f;
    const uint8_t c = r.Caso();
    const float w = (c == 28 || c == 30 || FlangiaAla(c) ? r.Leggi<float>(R::ProfiloH1)
                     : FlangiaContropiastra(c)             ? r.Leggi<float>(R::ProfiloB1)
                                                           : r.Leggi<float>(R::ProfiloTw1)) /
                    20.0f;
    const float e = r.Leggi<int32_t>(R::Risultato24772) / 10.0f + w;
    for (int j : {1, 2})
        if (u.Travi[j].Num > 0)
            d.AssegnaConcio(u.Travi[j].Num, nodo, e);
    // The braces end where their connection to the gussets leaves them.
    if (FlangiaControvento(c))
        for (int j = 1; j <= 4; ++j)
            if (r.ControventoPresente(j) && u.Ctv[j].Num > 0 && r.ControventoCollegamento(j).Bulloni > 0)
                d.AssegnaConcio(u.Ctv[j].Num, nodo, r.EstremoCtv(j) / 10.0f);
    return true;
}

// Activation in slot 1 of the two members, columns (3) or beams (6), each
// of whose ends at the node the plates leave 2.5 mm short of it.
bool Elabora_03_06(TUdf_Dati& d, TEnumUnioni k, int32_t nodo, bool nuovo, bool automatico, bool ripristino,
                   int32_t a1, int32_t a2, int32_t slot)
{
    int32_t sorgente = 0;
    if (!Elabora_Unione_UdfTM(d, nuovo, automatico, ripristino, sorgente))
        return false;
    const bool travi = d.DatiTM.Caso() == 6;
    if (travi)
        d.VettUnioni_AttivaUnione(k, nuovo, nodo, slot, sorgente, 0, 0, {}, {a1, a2}, {});
    else
        d.VettUnioni_AttivaUnione(k, nuovo, nodo, slot, sorgente, 0, 0, {a1, a2}, {}, {});
    const int32_t i = d.Nodo(nodo).VetUnioni[slot].Ind;
    d.AssegnaDatiUnioni(nuovo, k, i);
    const auto& u = d.Unione(i);
    for (int j : {1, 2}) {
        const int32_t asta = travi ? u.Travi[j].Num : u.Pilastri[j].Num;
        if (asta > 0)
            d.AssegnaConcio(asta, nodo, 0.25f);
    }
    return true;
}

// Activation in slot 1 of the bracing members in their places; each ends
// where its connection to the gusset leaves it.
bool Elabora_20(TUdf_Dati& d, TEnumUnioni k, int32_t nodo, bool nuovo, bool automatico, bool ripristino,
                const std::array<int32_t, 4>& ctv)
{
    int32_t sorgente = 0;
    if (!Elabora_Unione_UdfTM(d, nuovo, automatico, ripristino, sorgente))
        return false;
    d.VettUnioni_AttivaUnione(k, nuovo, nodo, 1, sorgente, 0, 0, {}, {}, {ctv[0], ctv[1], ctv[2], ctv[3]});
    const int32_t i = d.Nodo(nodo).VetUnioni[1].Ind;
    d.AssegnaDatiUnioni(nuovo, k, i);
    const auto& u = d.Unione(i);
    for (int j = 1; j <= 4; ++j)
        if (d.DatiTM.ControventoPresente(j) && u.Ctv[j].Num > 0)
            d.AssegnaConcio(u.Ctv[j].Num, nodo, d.DatiTM.EstremoCtv(j) / 10.0f);
    return true;
}

bool Unione_20(TUdf_Dati& d, const TCasoUnione& c)
{
    const std::array<int32_t, 4> ctv{c.TraCtv1, c.TraCtv2, c.TraCtv3, c.TraCtv4};
    if (std::count_if(ctv.begin(), ctv.end(), [](int32_t x) { return x > 0; }) < 2) {
        d.EsitoCaso.Motivo = kControventiFazzoletto;
        vantor::dialoghi().Messaggio(d.EsitoCaso.Motivo, vantor::TTipoMessaggio::Avviso);
        return false;
    }
    Svuota(d, c.TipoUnione);
    for (int k = 1; k <= 4; ++k)
        d.DatiOld_AssegnaDatiAstaCtv(c.NumElem, 1, static_cast<uint8_t>(k), static_cast<uint8_t>(ctv[static_cast<std::size_t>(k - 1)]));
    return Elabora_20(d, c.TipoUnione, c.NumElem, true, true, c.CalcoloCompletoRipristino, ctv);
}

// Activation in slot 0 of the upper and the lower column; in variant 2
// each column's end is short of the node by its plate (the two plates'
// thickness together over 20, in cm), any other variant changes none.
bool Elabora_04(TUdf_Dati& d, TEnumUnioni k, int32_t nodo, bool nuovo, bool automatico, bool ripristino,
                int32_t superiore, int32_t inferiore)
{
    int32_t sorgente = 0;
    if (!Elabora_Unione_UdfTM(d, nuovo, automatico, ripristino, sorgente))
        return false;
    d.VettUnioni_AttivaUnione(k, nuovo, nodo, 0, sorgente, 0, 0, {superiore, inferiore}, {}, {});
    const int32_t i = d.Nodo(nodo).VetUnioni[0].Ind;
    d.AssegnaDatiUnioni(nuovo, k, i);
    const auto& u = d.Unione(i);
    if (d.DatiTM.Leggi<uint8_t>(R::VarianteFlangia) == 2)
        for (int j : {1, 2})
            if (u.Pilastri[j].Num > 0)
                d.AssegnaConcio(u.Pilastri[j].Num, nodo, d.DatiTM.Leggi<int32_t>(R::Larghezza) / 20.0f);
    return true;
}

// The flange splice: the lower column `AstaPri1`, the upper `AstaPri2`
// (taken the other way round when the first one rises from the node:
// the designer's lower column is the one below). Both columns' forces go
// into the one force block.
bool Unione_04(TUdf_Dati& d, const TCasoUnione& c)
{
    int32_t inferiore = c.AstaPri1, superiore = c.AstaPri2;
    const auto& lista = d.Selez.Pil;
    if (inferiore < 1 || superiore < 1 || inferiore > lista.Num || superiore > lista.Num || inferiore == superiore) {
        d.EsitoCaso.Motivo = kColonneFlangia;
        vantor::dialoghi().Messaggio(d.EsitoCaso.Motivo, vantor::TTipoMessaggio::Avviso);
        return false;
    }
    if (d.Nodo(lista.Elem[inferiore].Nfi).z > d.Nodo(lista.Elem[superiore].Nfi).z)
        std::swap(inferiore, superiore);
    const auto& gi = lista.Elem[inferiore];
    const auto& gs = lista.Elem[superiore];
    if (TUdf_Dati::Carica_Dati_ProfType(d.Tipo(gi.Tip).Prof.Forma) != 1 ||
        TUdf_Dati::Carica_Dati_ProfType(d.Tipo(gs.Tip).Prof.Forma) != 1) {
        d.EsitoCaso.Motivo = kFlangiaSoloDoppioT;
        vantor::dialoghi().Messaggio(d.EsitoCaso.Motivo, vantor::TTipoMessaggio::Avviso);
        return false;
    }
    Svuota(d, c.TipoUnione);
    d.DatiOld_AssegnaDatiAsta(1, 0, gi.Num, gi);
    d.DatiOld_AssegnaDatiAsta(2, 1, gs.Num, gs);
    d.DatiOld_AssegnaSollecitazioniAsta(1, gi);
    d.DatiTM.Scrivi<uint8_t>(R::CodiceAcciaio3, static_cast<uint8_t>(GradoAcciaio(d, {gi.Num, gs.Num})));
    return Elabora_04(d, c.TipoUnione, c.NumElem, true, true, c.CalcoloCompletoRipristino, superiore, inferiore);
}

// Activation in slot 1 with the two beams merged through the node, on a
// steel or a concrete column. The column stops under the beam and its plate; a beam running over keeps no
// end piece, one ending there reaches the plate's end; the column's top cut
// to the first beam's elevation.
bool Elabora_14(TUdf_Dati& d, TEnumUnioni k, int32_t nodo, bool nuovo, bool automatico, bool ripristino, int32_t t1,
                int32_t t2, int32_t ctv1 = 0)
{
    int32_t sorgente = 0;
    if (!Elabora_Unione_UdfTM(d, nuovo, automatico, ripristino, sorgente))
        return false;
    d.VettUnioni_AttivaUnione(k, nuovo, nodo, 1, sorgente, t1, t2,
                              d.Selez.Pil.Num >= 1 ? std::vector<int32_t>{1} : std::vector<int32_t>{}, {t1, t2},
                              ctv1 > 0 ? std::vector<int32_t>{ctv1} : std::vector<int32_t>{});
    const int32_t i = d.Nodo(nodo).VetUnioni[1].Ind;
    d.AssegnaDatiUnioni(nuovo, k, i);
    auto& u = d.Unione(i);
    const auto& r = d.DatiTM;
    const auto& trave = u.Travi[1];
    const double alzo = trave.Alzo * std::numbers::pi / 180;
    double f = d.Asta(trave.Num).TipoElemMetallico == 1 ? 0.0 : r.Leggi<float>(R::ProfiloH2) / std::cos(alzo);
    const uint8_t piastre = r.Leggi<uint8_t>(R::NumPiastreTesta);
    const int32_t tp = r.Leggi<int32_t>(R::SpessorePiastraTesta);
    if (piastre == 1 || piastre == 2)
        f += tp;
    else if (piastre == 3)
        f += 2.0 * tp;
    u.FlaHsupD = static_cast<float>(f / 10);
    if (u.Pilastri[1].Num > 0)
        d.AssegnaConcio(u.Pilastri[1].Num, nodo, static_cast<float>(f / 10));
    if (u.Travi[2].Num > 0) {
        d.CancellaConcio(trave.Num, nodo, true);
        d.CancellaConcio(u.Travi[2].Num, nodo, true);
    } else {
        const double g = std::sin(alzo) * f + r.Leggi<int32_t>(R::Risultato24756);
        d.AssegnaConcio(trave.Num, nodo, static_cast<float>(-g / 10));
    }
    if (u.Pilastri[1].Num > 0) {
        const auto& col = u.Pilastri[1];
        d.AssegnaTaglioV(col.Num, nodo, TUdf_Dati::SeRollUguale(col.Roll, trave.Roll, 5) ? -trave.Alzo : trave.Alzo, false);
    }
    // The brace with a gusset under the head: its end beyond the working
    // point (the column's axis at the plate's lower face, f below the
    // node), its axis parallel to its member's; along the member that is
    // f sin α further from the node.
    if (r.Caso() == 15 && r.ControventoPresente(1) && r.ControventoCollegamento(1).Bulloni > 0 && u.Ctv[1].Num > 0) {
        const double a = std::abs(r.Controvento(1).Alzo) * std::numbers::pi / 180;
        d.AssegnaConcio(u.Ctv[1].Num, nodo, static_cast<float>((r.EstremoCtv(1) + f * std::sin(a)) / 10));
    }
    return true;
}

// The support's concrete `cls` (1 to 10) in the record: Rck, fck and its
// class code; an existing concrete from tests in an assessment with the
// tests' mean over FC in place of fck (the class code stays the one entered).
void ScriviCalcestruzzo(TUdf_Dati& d, int32_t cls)
{
    if (cls < 1 || cls > 10 || d.InputMovra == nullptr)
        return;
    auto& r = d.DatiTM;
    const auto& m = d.InputMovra->EditorMateriali.Cls(cls);
    r.Scrivi<float>(R::ClsValore1, static_cast<float>(m.Rck));
    r.Scrivi<float>(R::ClsValore2, FckUnione(*d.InputMovra, cls));
    r.Scrivi<uint8_t>(R::CodiceCls, static_cast<uint8_t>(d.DecodificaTipoCls_UTM_Old(cls)));
}

// The column's own forces at its top, which a head takes, behind their
// tag: its axial force's largest and least, its shears' and moments'
// largest sizes, each sign of each force with either of the other's.
void ForzeInTesta(TUdf_Dati& d, const TUdf_Dati_SelezElemento_Asta& col)
{
    auto& r = d.DatiTM;
    float Nmax = -std::numeric_limits<float>::infinity(), Nmin = std::numeric_limits<float>::infinity(), T1 = 0, T2 = 0,
          M1 = 0, M2 = 0;
    auto misto1 = col.Soll.n, misto2 = col.Soll.p;
    misto1.M12 = col.Soll.p.M12, misto1.T12 = col.Soll.p.T12;
    misto2.M12 = col.Soll.n.M12, misto2.T12 = col.Soll.n.T12;
    for (const auto& s : {col.Soll.n, col.Soll.p, misto1, misto2}) {
        const auto g = d.ConverteSollecitazioniOLD(col, s);
        Nmax = std::max(Nmax, g.SN), Nmin = std::min(Nmin, g.SN);
        T1 = std::max(T1, std::abs(g.T1)), T2 = std::max(T2, std::abs(g.T2));
        M1 = std::max(M1, std::abs(g.M1)), M2 = std::max(M2, std::abs(g.M2));
    }
    r.Scrivi<float>(R::TestaM1, M1);
    r.Scrivi<float>(R::TestaM2, M2);
    r.Scrivi<int32_t>(R::FirmaTesta, R::VersioneTesta);
    r.Scrivi<float>(R::TestaNmax, Nmax);
    r.Scrivi<float>(R::TestaNmin, Nmin);
    r.Scrivi<float>(R::TestaT1, T1);
    r.Scrivi<float>(R::TestaT2, T2);
}

// The reaction of level beams on a wall's head, from their own end forces
// (the wall's are not the solver's members'), behind the head's tag. The
// solver's shear is the rate of the moment along the member, from its
// start (sagging positive): a beam bearing on its start presses down by
// its shear, one bearing on its end by its shear's opposite. Down and up
// each at its worst, the beams' extremes added (the sum of the extremes
// bounds the sum); along the beam their axial forces' difference at its
// largest crossed, across their lateral shears' sizes added; a beam
// ending there keeps its moments' largest sizes, which a bearing does not
// take.
void ForzeSuMuro(TUdf_Dati& d, int32_t nodo, const TUdf_Dati_SelezElemento_Asta& t1,
                 const TUdf_Dati_SelezElemento_Asta* t2)
{
    auto& r = d.DatiTM;
    float giu = 0, su = 0, T2 = 0;
    std::vector<std::pair<float, float>> N;
    for (const auto* t : {&t1, t2}) {
        if (t == nullptr)
            continue;
        const float segno = d.Asta(t->Num).Noi == nodo ? 1.0f : -1.0f;
        const float a = segno * t->Soll.p.T13, b = segno * t->Soll.n.T13;
        giu += std::max(a, b), su += std::min(a, b);
        N.emplace_back(std::max(t->Soll.p.N, t->Soll.n.N), std::min(t->Soll.p.N, t->Soll.n.N));
        T2 += std::max(std::abs(t->Soll.p.T12), std::abs(t->Soll.n.T12));
    }
    const float H = N.size() == 1 ? std::max(std::abs(N[0].first), std::abs(N[0].second))
                                  : std::max(std::abs(N[0].first - N[1].second), std::abs(N[0].second - N[1].first));
    float M1 = 0, M2 = 0;
    if (t2 == nullptr)
        for (const auto* s : {&t1.Soll.p, &t1.Soll.n})
            M1 = std::max(M1, std::abs(s->M13) / 100), M2 = std::max(M2, std::abs(s->M12) / 100);
    r.Scrivi<float>(R::TestaM1, M1);
    r.Scrivi<float>(R::TestaM2, M2);
    r.Scrivi<int32_t>(R::FirmaTesta, R::VersioneTesta);
    r.Scrivi<float>(R::TestaNmax, -su);
    r.Scrivi<float>(R::TestaNmin, -giu);
    r.Scrivi<float>(R::TestaT1, H);
    r.Scrivi<float>(R::TestaT2, T2);
    r.Scrivi<uint8_t>(R::TestaSuMuro, 1);
}

// The column is the node's first; the beam `AstaPri1`, with `AstaPri2`
// when it runs over the head. The beams' forces in their blocks; the
// column's own at its top, which the design takes, behind their tag.
bool Unione_14(TUdf_Dati& d, const TCasoUnione& c)
{
    const auto& trv = d.Selez.Trv;
    if (c.AstaPri1 < 1 || c.AstaPri1 > trv.Num || c.AstaPri2 < 0 || c.AstaPri2 > trv.Num || d.Selez.Pil.Num < 1) {
        d.EsitoCaso.Motivo = kTravaTesta;
        vantor::dialoghi().Messaggio(d.EsitoCaso.Motivo, vantor::TTipoMessaggio::Avviso);
        return false;
    }
    const auto& col = d.Selez.Pil.Elem[1];
    const auto& t1 = trv.Elem[c.AstaPri1];
    if (TUdf_Dati::Carica_Dati_ProfType(d.Tipo(col.Tip).Prof.Forma) != 1 ||
        TUdf_Dati::Carica_Dati_ProfType(d.Tipo(t1.Tip).Prof.Forma) != 1) {
        d.EsitoCaso.Motivo = kTestaSoloDoppioT;
        vantor::dialoghi().Messaggio(d.EsitoCaso.Motivo, vantor::TTipoMessaggio::Avviso);
        return false;
    }
    Svuota(d, c.TipoUnione);
    auto& r = d.DatiTM;
    d.DatiOld_AssegnaDatiAsta(1, 0, col.Num, col);
    d.DatiOld_AssegnaDatiAsta(2, 1, t1.Num, t1);
    int32_t n2 = 0;
    // The record holds the one beam's profile, which the design takes for
    // both sides: the second beam's forces only.
    if (c.AstaPri2 > 0) {
        const auto& t2 = trv.Elem[c.AstaPri2];
        if (t2.Tip != t1.Tip) {
            d.EsitoCaso.Motivo = kTestaSezioniDiverse;
            vantor::dialoghi().Messaggio(d.EsitoCaso.Motivo, vantor::TTipoMessaggio::Avviso);
            return false;
        }
        d.DatiOld_AssegnaSollecitazioniAsta(2, t2);
        n2 = t2.Num;
    }
    // The head with a brace: one brace, coming down to the node in the
    // first beam's vertical plane on its side, its gusset under the plate
    // there; any other brace at the node would load the head unseen.
    if (DefUnione(c.TipoUnione).CasoProgettista == 15) {
        const auto& ctv = d.Selez.Ctv;
        const bool ok = c.TraCtv1 >= 1 && c.TraCtv1 <= ctv.Num && ctv.Num == 1 &&
                        TUdf_Dati::SeRollUguale(ctv.Elem[c.TraCtv1].Roll, t1.Roll, 1) && ctv.Elem[c.TraCtv1].Alzo < 0;
        if (!ok) {
            d.EsitoCaso.Motivo = kTestaControvento;
            vantor::dialoghi().Messaggio(kTestaControvento, vantor::TTipoMessaggio::Avviso);
            return false;
        }
        d.DatiOld_AssegnaDatiAstaCtv(c.NumElem, 1, 1, static_cast<uint8_t>(c.TraCtv1));
    }
    r.Scrivi<float>(R::AlzoTesta, t1.Alzo > 180 ? t1.Alzo - 360 : t1.Alzo);
    ForzeInTesta(d, col);
    r.Scrivi<uint8_t>(R::TestaPassante, c.AstaPri2 > 0 ? 1 : 0);
    r.Scrivi<uint8_t>(R::CodiceAcciaio3, static_cast<uint8_t>(GradoAcciaio(d, {col.Num, t1.Num, n2})));
    return Elabora_14(d, c.TipoUnione, c.NumElem, true, true, c.CalcoloCompletoRipristino, c.AstaPri1, c.AstaPri2,
                      c.TraCtv1);
}

// The concrete column is the node's first, or without one the node's
// concrete walls (a masonry one refused, and a sloping beam, whose
// reaction is not its end shear alone); the beam `AstaPri1`, with
// `AstaPri2` when it runs over the head, in blocks 2 and 3 as on a steel
// head; the room for the plate on the column's or the walls' top, its
// concrete and height; behind their tag the column's forces at its top,
// or on a wall the beams' reaction.
bool Unione_21(TUdf_Dati& d, const TCasoUnione& c)
{
    const auto& trv = d.Selez.Trv;
    const auto avviso = [&](const char* m) {
        d.EsitoCaso.Motivo = m;
        vantor::dialoghi().Messaggio(m, vantor::TTipoMessaggio::Avviso);
        return false;
    };
    if (c.AstaPri1 < 1 || c.AstaPri1 > trv.Num || c.AstaPri2 < 0 || c.AstaPri2 > trv.Num)
        return avviso(kTravaTesta);
    // No column: the head of the node's concrete walls.
    const bool muro = d.Selez.Pil.Num < 1;
    if (muro && (d.Selez.Par.Num < 1 || d.InputMovra == nullptr))
        return avviso(kTravaTesta);
    const int32_t nodo = c.NumElem;
    const auto& t1 = trv.Elem[c.AstaPri1];
    if (muro) {
        for (int32_t k = 1; k <= d.Selez.Par.Num; ++k)
            if (d.InputMovra->Muri.getMuro(d.Selez.Par.Elem[k].Num, d.Nodo(nodo).Piano).TipoMateriale != 0)
                return avviso(kTestaSuMuratura);
        if (t1.Alzo != 0 || (c.AstaPri2 > 0 && trv.Elem[c.AstaPri2].Alzo != 0))
            return avviso(kTestaSuMuroInclinata);
    }
    if (TUdf_Dati::Carica_Dati_ProfType(d.Tipo(t1.Tip).Prof.Forma) != 1)
        return avviso(kTestaCASoloDoppioT);
    float dx = 0, dy = 0, h = 0;
    int32_t cls = 0, acc = 0;
    if (!d.CalcolaAreaUtileBaseCA(false, c.AstaPri1, nodo, 0, dx, dy, h, cls, acc))
        return avviso(kSenzaSpazio);
    dx *= 2, dy *= 2, h *= 10;
    int32_t n2 = 0;
    if (c.AstaPri2 > 0 && trv.Elem[c.AstaPri2].Tip != t1.Tip)
        return avviso(kTestaSezioniDiverse);
    Svuota(d, c.TipoUnione);
    auto& r = d.DatiTM;
    d.DatiOld_AssegnaDatiAsta(2, 1, t1.Num, t1);
    if (c.AstaPri2 > 0) {
        const auto& t2 = trv.Elem[c.AstaPri2];
        d.DatiOld_AssegnaSollecitazioniAsta(2, t2);
        n2 = t2.Num;
    }
    r.Scrivi<float>(R::AlzoTesta, t1.Alzo > 180 ? t1.Alzo - 360 : t1.Alzo);
    r.Scrivi<int32_t>(R::LarghezzaUtileTesta, InteroMm(dx));
    r.Scrivi<int32_t>(R::ProfonditaUtileTesta, InteroMm(dy));
    r.Scrivi<int32_t>(R::AltezzaPlinto, InteroMm(h / 10));
    ScriviCalcestruzzo(d, cls);
    if (muro)
        ForzeSuMuro(d, nodo, t1, c.AstaPri2 > 0 ? &trv.Elem[c.AstaPri2] : nullptr);
    else
        ForzeInTesta(d, d.Selez.Pil.Elem[1]);
    r.Scrivi<uint8_t>(R::TestaPassante, c.AstaPri2 > 0 ? 1 : 0);
    r.Scrivi<uint8_t>(R::CodiceAcciaio3, static_cast<uint8_t>(GradoAcciaio(d, {t1.Num, n2})));
    return Elabora_14(d, c.TipoUnione, nodo, true, true, c.CalcoloCompletoRipristino, c.AstaPri1, c.AstaPri2);
}

// Activation in the side's slot of the beam alone; the beam's end piece
// to the column's face (beyond a stub and its splice) and the column's
// beside the plate from the face's distance and the plate's half height
// (whole with a stub); the beam's end cut to its elevation.
bool Elabora_33(TUdf_Dati& d, TEnumUnioni k, int32_t nodo, bool nuovo, bool automatico, bool ripristino, int32_t t1,
                int32_t slot)
{
    int32_t sorgente = 0;
    if (!Elabora_Unione_UdfTM(d, nuovo, automatico, ripristino, sorgente))
        return false;
    d.VettUnioni_AttivaUnione(k, nuovo, nodo, slot, sorgente, 0, 0, {}, {t1}, {});
    const int32_t i = d.Nodo(nodo).VetUnioni[slot].Ind;
    d.AssegnaDatiUnioni(nuovo, k, i);
    auto& u = d.Unione(i);
    const auto& r = d.DatiTM;
    const float alzo = r.Leggi<float>(R::AlzoTrave1);
    // The plate's half height beside a beam welded to it; with a stub,
    // its whole height; the beam's end beyond the stub and its splice.
    const bool innesto = Innesto(r.Caso());
    float pilastro = 0, trave = 0;
    d.CalcolaConciAsteNodo(u.Travi[1].Num, static_cast<float>(r.DistNodo()),
                           r.Leggi<int32_t>(R::Lunghezza) / (innesto ? 1.0f : 2.0f), alzo, pilastro, trave);
    u.FlaHsupD = pilastro / 10;
    if (innesto)
        trave += static_cast<float>(r.LunghezzaInnestoNetta());
    d.AssegnaConcio(u.Travi[1].Num, nodo, trave / 10);
    d.AssegnaTaglioV(u.Travi[1].Num, nodo, alzo, false);
    return true;
}

// The beam `AstaPri1` on the face of the node's concrete column, on the
// side `Direzione`, welded to the plate (on a counter-plate or not) or to
// a stub: its profile and forces in blocks 2 and 1, the room the
// column's plan gives the plate, the face's distance from the node, the
// column's concrete, and the concrete along the column beyond the beam's
// flanges (the columns above and below the node, the beam's depth and
// its offset there). A beam on a wall, on a beam or on a restraint is
// refused: the plate is designed on a column's face.
bool Unione_33_34_37(TUdf_Dati& d, const TCasoUnione& c)
{
    const auto& trv = d.Selez.Trv;
    const auto avviso = [&](const char* m) {
        d.EsitoCaso.Motivo = m;
        vantor::dialoghi().Messaggio(m, vantor::TTipoMessaggio::Avviso);
        return false;
    };
    if (d.Selez.Pil.Num < 1 || d.Tipo(d.Selez.Pil.Elem[1].Tip).Mater != 0)
        return avviso(kFlangiaCASenzaColonna);
    if (c.AstaPri1 < 1 || c.AstaPri1 > trv.Num)
        return avviso(kTraveFlangiaCA);
    const auto& col = d.Selez.Pil.Elem[1];
    const auto& t1 = trv.Elem[c.AstaPri1];
    const auto& tipo = d.Tipo(t1.Tip);
    if (TUdf_Dati::Carica_Dati_ProfType(tipo.Prof.Forma) != 1)
        return avviso(kFlangiaCASoloDoppioT);
    const int32_t nodo = c.NumElem;
    float dx = 0, dy = 0, h = 0;
    int32_t cls = 0, acc = 0;
    if (!d.CalcolaAreaUtileBaseCA(false, c.AstaPri1, nodo, 0, dx, dy, h, cls, acc))
        return avviso(kSenzaSpazio);
    dx *= 2, dy *= 2;
    // The concrete columns' lengths above and below the node (cm).
    const float z = d.Nodo(nodo).z;
    float sopra = 0, sotto = 0;
    for (int32_t i = 1; i <= d.Selez.Pil.Num; ++i) {
        const auto& p = d.Selez.Pil.Elem[i];
        if (d.Tipo(p.Tip).Mater != 0)
            continue;
        const auto& a = d.Asta(p.Num);
        const float zi = d.Nodo(a.Noi).z, zf = d.Nodo(a.Nof).z;
        const float altro = a.Noi == nodo ? zf : zi;
        (altro > z ? sopra : sotto) = std::max(altro > z ? sopra : sotto, std::abs(zf - zi));
    }
    // The beam's flanges from the node: its depth about its axis, which
    // its offset at the node lowers.
    const float H = tipo.Prof.H > 0 ? tipo.Prof.H / 10 : tipo.H;
    const float scosta = d.SfasamentoEstremoAsta(t1.Num, nodo);
    const float oltreSopra = (sopra - (H / 2 - scosta)) * 10, oltreSotto = (sotto - (H / 2 + scosta)) * 10;
    // A flange out of the column's concrete (a beam whose axis the model
    // puts at the top of the column it ends on, say): no plate there.
    if (oltreSopra < 0 || oltreSotto < 0) {
        const bool testa = oltreSopra < 0;
        d.EsitoCaso.Motivo = "Flangia su colonna in calcestruzzo: l'ala " + std::string(testa ? "superiore" : "inferiore") +
                             " della trave esce di " + pr::Mm(-(testa ? oltreSopra : oltreSotto)) +
                             " mm oltre " + (testa ? "la testa" : "il piede") +
                             " della colonna, dove la flangia e i tirafondi non hanno calcestruzzo: spostare la trave "
                             "nel nodo (scostamento verticale) o " +
                             (testa ? "appoggiarla in testa alla colonna" : "progettare l'appoggio a parte");
        vantor::dialoghi().Messaggio(d.EsitoCaso.Motivo, vantor::TTipoMessaggio::Avviso);
        return false;
    }
    Svuota(d, c.TipoUnione);
    auto& r = d.DatiTM;
    d.DatiOld_AssegnaDatiAsta(2, 1, t1.Num, t1);
    r.Scrivi<float>(R::AlzoTrave1, TUdf_Dati::ConvertiAlzoSezione(t1.Alzo));
    r.Scrivi<int32_t>(R::ProfonditaFaccia, InteroMm(dy));
    r.Scrivi<int32_t>(R::LarghezzaFaccia, InteroMm(dx));
    const auto& tc = d.Tipo(col.Tip);
    r.SetDistNodo(InteroMm((c.Direzione == 1 || c.Direzione == 2 ? tc.H : tc.B) / 2));
    r.Scrivi<uint8_t>(R::TipoProfTrave, TUdf_Dati::Carica_Dati_ProfType(tipo.Prof.Forma));
    ScriviCalcestruzzo(d, cls);
    r.Scrivi<int32_t>(R::FirmaFaccia, R::VersioneFaccia);
    r.Scrivi<float>(R::FacciaSopra, oltreSopra);
    r.Scrivi<float>(R::FacciaSotto, oltreSotto);
    r.Scrivi<uint8_t>(R::CodiceAcciaio3, static_cast<uint8_t>(GradoAcciaio(d, {t1.Num})));
    return Elabora_33(d, c.TipoUnione, nodo, true, true, c.CalcoloCompletoRipristino, c.AstaPri1, c.Direzione);
}

// The columns' splice lists its members the other way round from the
// arguments; the beams' keeps their order. Both members' forces go into
// the one force block.
bool Unione_03_06(TUdf_Dati& d, const TCasoUnione& c)
{
    const bool travi = DefUnione(c.TipoUnione).CasoProgettista == 6;
    int32_t a1 = c.AstaPri1, a2 = c.AstaPri2;
    if (!travi)
        std::swap(a1, a2);
    const auto& lista = travi ? d.Selez.Trv : d.Selez.Pil;
    if (a1 < 1 || a2 < 1 || a1 > lista.Num || a2 > lista.Num) {
        d.EsitoCaso.Motivo = travi ? kTraviCoprigiunto : kColonneCoprigiunto;
        vantor::dialoghi().Messaggio(d.EsitoCaso.Motivo, vantor::TTipoMessaggio::Avviso);
        return false;
    }
    const auto& m1 = lista.Elem[a1];
    const auto& m2 = lista.Elem[a2];
    if (TUdf_Dati::Carica_Dati_ProfType(d.Tipo(m1.Tip).Prof.Forma) != 1 ||
        TUdf_Dati::Carica_Dati_ProfType(d.Tipo(m2.Tip).Prof.Forma) != 1) {
        d.EsitoCaso.Motivo = kCoprigiuntoSoloDoppioT;
        vantor::dialoghi().Messaggio(d.EsitoCaso.Motivo, vantor::TTipoMessaggio::Avviso);
        return false;
    }
    Svuota(d, c.TipoUnione);
    d.DatiOld_AssegnaDatiAsta(1, 0, m1.Num, m1);
    d.DatiOld_AssegnaDatiAsta(2, 1, m2.Num, m2);
    d.DatiOld_AssegnaSollecitazioniAsta(1, m1);
    d.DatiTM.Scrivi<uint8_t>(R::CodiceAcciaio1, static_cast<uint8_t>(GradoAcciaio(d, {m1.Num, m2.Num})));
    return Elabora_03_06(d, c.TipoUnione, c.NumElem, true, true, c.CalcoloCompletoRipristino, a1, a2, 1);
}

bool Unione_Base(TUdf_Dati& d, const TCasoUnione& c)
{
    const int32_t nodo = c.NumElem;
    const int32_t pil = d.Selez.Pil.Num;
    if (pil < 1)
        return false;
    // A brace at the base that the case does not take would load the
    // column's foot with forces the plate never sees.
    for (int32_t i = 1; i <= d.Selez.Ctv.Num; ++i)
        if (i != c.TraCtv2 && i != c.TraCtv3) {
            d.EsitoCaso.Motivo = kControventiEsclusi;
            vantor::dialoghi().Messaggio(kControventiEsclusi, vantor::TTipoMessaggio::Avviso);
            return false;
        }
    const int32_t tipPli = d.TipoPlintoNodo(nodo);
    float dx = 0, dy = 0, h = 0;
    int32_t cls = 0, acc = 0;
    if (!d.CalcolaAreaUtileBaseCA(true, 0, nodo, tipPli, dx, dy, h, cls, acc)) {
        d.EsitoCaso.Motivo = kSenzaSpazio;
        vantor::dialoghi().Messaggio(kSenzaSpazio, vantor::TTipoMessaggio::Avviso);
        return false;
    }
    dx *= 2, dy *= 2, h *= 10;
    Svuota(d, c.TipoUnione);
    auto& r = d.DatiTM;
    const auto& col = d.Selez.Pil.Elem[pil];
    d.DatiOld_AssegnaDatiAsta(1, 1, col.Num, col);
    d.DatiOld_AssegnaDatiAstaCtv(nodo, 1, 2, static_cast<uint8_t>(c.TraCtv2));
    d.DatiOld_AssegnaDatiAstaCtv(nodo, 1, 3, static_cast<uint8_t>(c.TraCtv3));
    r.Scrivi<uint8_t>(R::TipoProfColonna, TUdf_Dati::Carica_Dati_ProfType(d.Tipo(col.Tip).Prof.Forma));
    r.Scrivi<int32_t>(R::LarghezzaUtile, InteroMm(dx / 10));
    r.Scrivi<int32_t>(R::ProfonditaUtile, InteroMm(dy / 10));
    r.Scrivi<int32_t>(R::AltezzaPlinto, InteroMm(h / 10));
    // The support's plan under the plate: the plinth, else the usable area.
    if (tipPli >= 1 && tipPli < static_cast<int32_t>(d.TipiPlinti.size())) {
        r.Scrivi<int32_t>(R::AppoggioB, d.TipiPlinti[static_cast<std::size_t>(tipPli)].Bx * 10);
        r.Scrivi<int32_t>(R::AppoggioL, d.TipiPlinti[static_cast<std::size_t>(tipPli)].By * 10);
    } else {
        r.Scrivi<int32_t>(R::AppoggioB, InteroMm(dx));
        r.Scrivi<int32_t>(R::AppoggioL, InteroMm(dy));
    }
    ScriviCalcestruzzo(d, cls);
    r.Scrivi<uint8_t>(R::CodiceAcciaio3, static_cast<uint8_t>(GradoAcciaio(d, {col.Num})));
    return Elabora_Base(d, c.TipoUnione, nodo, true, true, c.CalcoloCompletoRipristino, pil, c.TraCtv2, c.TraCtv3, 0);
}

bool Unione_07(TUdf_Dati& d, const TCasoUnione& c)
{
    if (c.AstaPri1 < 1)
        return false;
    Svuota(d, c.TipoUnione);
    const auto& t1 = d.Selez.Trv.Elem[c.AstaPri1];
    d.DatiOld_AssegnaDatiAsta(1, 1, t1.Num, t1);
    // The plate joins both beams: the second beam's forces too (they differ
    // from the first's when another member loads the node).
    if (c.AstaPri2 > 0)
        d.DatiOld_AssegnaSollecitazioniAsta(1, d.Selez.Trv.Elem[c.AstaPri2]);
    d.DatiTM.Scrivi<uint8_t>(R::CodiceAcciaio3, static_cast<uint8_t>(GradoAcciaio(
                                                    d, {t1.Num, c.AstaPri2 > 0 ? d.Selez.Trv.Elem[c.AstaPri2].Num : 0})));
    return Elabora_07(d, c.TipoUnione, c.NumElem, true, true, c.CalcoloCompletoRipristino, c.AstaPri1, c.AstaPri2, 1);
}

// A beam's end plate on a column's flange: the forces of the node's
// columns (the joint's first, and the one beyond the node if any) behind
// their tag, each column's least axial force and largest moment and shear
// sizes with either sign of the others; and a beam on the column's other
// flange, its moment's extremes, whose pairing with this beam's is not
// kept: the design takes each at its worst.
void ForzeColonnaFlangia(TUdf_Dati& d, const TCasoUnione& c)
{
    auto& r = d.DatiTM;
    for (std::size_t o = R::FirmaColonnaFlangia; o < R::FineColonnaFlangia; ++o)
        r.Scrivi<uint8_t>(o, 0);
    for (std::size_t o = R::ColonnaNmax; o < R::FineColonnaNmax; ++o)
        r.Scrivi<uint8_t>(o, 0);
    r.Scrivi<uint8_t>(R::ColonnaInterrotta, d.Selez.Pil.Num < 2 ? 1 : 0);
    for (int32_t k = 1; k <= d.Selez.Pil.Num; ++k) {
        const auto& col = d.Selez.Pil.Elem[k];
        // A third column at one node (none in a frame) adds to the second.
        const std::size_t i = k == 1 ? 0 : 4;
        float Nmin = r.Leggi<float>(R::ColonnaNmin + i), M1 = r.Leggi<float>(R::ColonnaM1 + i),
              M2 = r.Leggi<float>(R::ColonnaM2 + i), T1 = r.Leggi<float>(R::ColonnaT1 + i),
              Nmax = r.Leggi<float>(R::ColonnaNmax + i);
        auto misto1 = col.Soll.n, misto2 = col.Soll.p;
        misto1.M12 = col.Soll.p.M12, misto1.T12 = col.Soll.p.T12;
        misto2.M12 = col.Soll.n.M12, misto2.T12 = col.Soll.n.T12;
        for (const auto& s : {col.Soll.n, col.Soll.p, misto1, misto2}) {
            const auto g = d.ConverteSollecitazioniOLD(col, s);
            Nmin = std::min(Nmin, g.SN), Nmax = std::max(Nmax, g.SN);
            M1 = std::max(M1, std::abs(g.M1)), M2 = std::max(M2, std::abs(g.M2)), T1 = std::max(T1, std::abs(g.T1));
        }
        r.Scrivi<float>(R::ColonnaNmin + i, Nmin);
        r.Scrivi<float>(R::ColonnaNmax + i, Nmax);
        r.Scrivi<float>(R::ColonnaM1 + i, M1);
        r.Scrivi<float>(R::ColonnaM2 + i, M2);
        r.Scrivi<float>(R::ColonnaT1 + i, T1);
    }
    const auto& t1 = d.Selez.Trv.Elem[c.AstaPri1];
    const float opposto = static_cast<float>(vantor::Matematica::RiportaAngoloIn360(t1.Roll + 180));
    float Mmax = 0, Mmin = 0;
    for (int i = 1; i <= d.Selez.Trv.Num; ++i) {
        const auto& t = d.Selez.Trv.Elem[i];
        if (i == c.AstaPri1 || TUdf_Dati::DiffAngoli(t.Roll, opposto) >= 45)
            continue;
        for (const auto& s : {t.Soll.n, t.Soll.p}) {
            const float M = d.ConverteSollecitazioniOLD(t, s).M1;
            Mmax = std::max(Mmax, M), Mmin = std::min(Mmin, M);
        }
    }
    r.Scrivi<float>(R::AltraTraveMmax, Mmax);
    r.Scrivi<float>(R::AltraTraveMmin, Mmin);
    r.Scrivi<int32_t>(R::FirmaColonnaFlangia, R::VersioneColonnaFlangia);
}

// Activation in slot `slot` with the primary merged through the node, the
// primary and the secondaries as its beams; a lone primary lengthened past
// the cleats, each secondary's end at the gap from the primary's web and
// notched over the primary's flanges.
bool Elabora_08_09(TUdf_Dati& d, TEnumUnioni k, int32_t nodo, bool nuovo, bool automatico, bool ripristino,
                   int32_t pri1, int32_t pri2, int32_t sec1, int32_t sec2, int32_t slot)
{
    int32_t sorgente = 0;
    if (!Elabora_Unione_UdfTM(d, nuovo, automatico, ripristino, sorgente))
        return false;
    d.VettUnioni_AttivaUnione(k, nuovo, nodo, slot, sorgente, pri1, pri2, {}, {pri1, sec1, sec2}, {});
    const int32_t i = d.Nodo(nodo).VetUnioni[slot].Ind;
    d.AssegnaDatiUnioni(nuovo, k, i);
    const auto& u = d.Unione(i);
    const auto& r = d.DatiTM;
    const auto L = [&](std::size_t o) { return static_cast<double>(r.Leggi<float>(o)); };
    const auto I = [&](std::size_t o) { return static_cast<double>(r.Leggi<int32_t>(o)); };
    if (u.NumAstePri == 1 && slot == 1 && u.Travi[1].Num > 0) {
        const double oltre = L(R::ProfiloTw2) / 20 + I(R::LatoSquadrette) / 10 + I(R::Risultato24772) / 10;
        d.AssegnaConcio(u.Travi[1].Num, nodo,
                        static_cast<float>(-(r.Caso() == 9 ? std::max(oltre, I(R::LunghezzaCoprigiunto) / 20) : oltre)));
    }
    const double g = std::min(8.0, I(R::Risultato24772));
    const float e = static_cast<float>((L(R::ProfiloTw1) / 2 + g) / 10);
    double Sb = (L(R::ProfiloB1) - L(R::ProfiloTw1)) / 2 + 8 - g;
    double Sh = L(R::ProfiloR1) + L(R::ProfiloTf1) - I(R::Larghezza);
    const double Ib0 = Sb;
    double Ih = I(R::Larghezza) + L(R::ProfiloH2) - (L(R::ProfiloH1) - L(R::ProfiloR1) - L(R::ProfiloTf1));
    const auto adatta = [&](double& v) {
        if (v < 0)
            v = 0;
        else if (v > 0 && v < L(R::ProfiloR2))
            v = L(R::ProfiloR2);
    };
    adatta(Sh);
    adatta(Ih);
    if (Sb * Sh == 0)
        Sb = Sh = 0;
    double Ib = Ib0;
    if (Ib * Ih == 0)
        Ib = Ih = 0;
    for (int j : {2, 3})
        if (u.Travi[j].Num > 0) {
            d.AssegnaConcio(u.Travi[j].Num, nodo, e);
            d.AssegnaSagomazione(u.Travi[j].Num, nodo, static_cast<float>(Sb), static_cast<float>(Sh),
                                 static_cast<float>(Ib), static_cast<float>(Ih));
        }
    return true;
}

// The primary `AstaPri1` (continued by `AstaPri2`), the secondaries
// `AstaSec1` and `AstaSec2` either side of its web, on one profile: both
// secondaries' forces in the one force block, the levels' difference and
// the secondary's top below the primary's.
bool Unione_08_09(TUdf_Dati& d, const TCasoUnione& c)
{
    const int32_t sec1 = c.AstaSec1 == 0 && c.AstaSec2 > 0 ? c.AstaSec2 : c.AstaSec1;
    const int32_t sec2 = sec1 == c.AstaSec1 ? c.AstaSec2 : 0;
    const int32_t pri1 = c.AstaPri1, pri2 = c.AstaPri2;
    for (const int32_t p : {sec1, sec2, pri1, pri2})
        if (p < 0 || p > MaxSelez)
            vantor::LanciaRangeError(p, 0, MaxSelez);
    const auto& lista = d.Selez.Trv;
    const auto avviso = [&](const char* m) {
        d.EsitoCaso.Motivo = m;
        vantor::dialoghi().Messaggio(m, vantor::TTipoMessaggio::Avviso);
        return false;
    };
    const bool kind9 = DefUnione(c.TipoUnione).CasoProgettista == 9;
    if (sec1 < 1 || pri1 < 1 || sec1 > lista.Num || pri1 > lista.Num || pri2 > lista.Num || sec2 > lista.Num ||
        sec1 == pri1 || sec1 == pri2 || (sec2 > 0 && sec2 == sec1))
        return avviso(kTraviSquadrette);
    if (kind9 && (sec2 < 1 || sec2 == pri1 || sec2 == pri2))
        return avviso(kSecondarieCoprigiunto);
    const auto& pri = lista.Elem[pri1];
    const auto& s1 = lista.Elem[sec1];
    if (TUdf_Dati::Carica_Dati_ProfType(d.Tipo(pri.Tip).Prof.Forma) != 1 ||
        TUdf_Dati::Carica_Dati_ProfType(d.Tipo(s1.Tip).Prof.Forma) != 1)
        return avviso(kTraviSquadrette);
    if (sec2 > 0 && lista.Elem[sec2].Tip != s1.Tip)
        return avviso(kSezioniDiverse);
    Svuota(d, c.TipoUnione);
    auto& r = d.DatiTM;
    d.DatiOld_AssegnaDatiAsta(1, 0, pri.Num, pri);
    d.DatiOld_AssegnaDatiAsta(2, 1, s1.Num, s1);
    if (sec2 > 0)
        d.DatiOld_AssegnaSollecitazioniAsta(1, lista.Elem[sec2]);
    r.Scrivi<uint8_t>(R::EntrambiLati, sec2 > 0 ? 1 : 0);
    r.Scrivi<uint8_t>(R::TipoSquadrette, 3);
    const int32_t nodo = c.NumElem;
    r.Scrivi<int32_t>(R::Sfalsamento,
                      static_cast<int32_t>(std::lround(std::abs(d.Asta(pri.Num).NiPosZ - d.Asta(s1.Num).NiPosZ) * 10)));
    // Each beam's own level at the node (cm, positive down), at the end
    // that lies there: the secondary's top below the primary's (mm).
    const auto livello = [&](int32_t asta) {
        const auto& a = d.Asta(asta);
        return static_cast<double>(a.Noi == nodo ? a.NiPosZ : a.NfPosZ) * 10;
    };
    const double sotto = (r.Leggi<float>(R::ProfiloH1) / 2 - livello(pri.Num)) -
                         (r.Leggi<float>(R::ProfiloH2) / 2 - livello(s1.Num));
    r.Scrivi<int32_t>(R::Larghezza, InteroMm(sotto));
    // A primary that stops at the node leaves its web's end beside the
    // cleats, where a strip of it may tear out.
    r.Scrivi<int32_t>(R::FirmaSquadrette, R::VersioneSquadrette);
    r.Scrivi<uint8_t>(R::PrincipaleInterrotta, pri2 > 0 ? 0 : 1);
    const int32_t altra = pri2 > 0 ? lista.Elem[pri2].Num : 0;
    if (kind9) {
        r.Scrivi<uint8_t>(R::CodiceAcciaio2, static_cast<uint8_t>(GradoAcciaio(d, {pri.Num, s1.Num})));
        r.Scrivi<uint8_t>(R::CodiceAcciaio1, static_cast<uint8_t>(GradoAcciaio(d, {pri.Num, s1.Num})));
    } else {
        r.Scrivi<uint8_t>(R::CodiceAcciaio2, static_cast<uint8_t>(GradoAcciaio(d, {pri.Num, altra})));
    }
    return Elabora_08_09(d, c.TipoUnione, nodo, true, true, c.CalcoloCompletoRipristino, pri1, pri2, sec1, sec2,
                         c.Direzione >= 1 ? c.Direzione : 1);
}

bool Unione_28_31(TUdf_Dati& d, const TCasoUnione& c)
{
    if (c.AstaPri1 < 1 || d.Selez.Pil.Num < 1)
        return false;
    Svuota(d, c.TipoUnione);
    const auto& col = d.Selez.Pil.Elem[1];
    const auto& t1 = d.Selez.Trv.Elem[c.AstaPri1];
    d.DatiOld_AssegnaDatiAsta(1, 0, col.Num, col);
    d.DatiOld_AssegnaDatiAsta(2, 1, t1.Num, t1);
    const uint8_t caso = d.DatiTM.Caso();
    // The plates on the web's two faces: a second beam facing the first.
    // On the column's two flanges the same.
    if (caso == 13 || caso == 26 || caso == 19 || FlangeDueAli(caso)) {
        const char* testo = FlangeDueAli(caso) ? kFlangeAliDueTravi : kFlangeAnimaDueTravi;
        const float opposto = static_cast<float>(vantor::Matematica::RiportaAngoloIn360(t1.Roll + 180));
        if (c.AstaPri2 < 1 || TUdf_Dati::DiffAngoli(d.Selez.Trv.Elem[c.AstaPri2].Roll, opposto) >= 45) {
            d.EsitoCaso.Motivo = testo;
            vantor::dialoghi().Messaggio(testo, vantor::TTipoMessaggio::Avviso);
            return false;
        }
    }
    // Two beams on the one design: each beam's forces, on one profile; on
    // the web's two faces the second's also on their own (the web takes
    // their difference, from the first block's extremes, both beams', on
    // the safe side; the second block keeps no minor-axis shear).
    if (c.AstaPri2 > 0) {
        const auto& t2 = d.Selez.Trv.Elem[c.AstaPri2];
        if (t2.Tip != t1.Tip) {
            d.EsitoCaso.Motivo = kSezioniDiverse;
            vantor::dialoghi().Messaggio(kSezioniDiverse, vantor::TTipoMessaggio::Avviso);
            return false;
        }
        d.DatiOld_AssegnaSollecitazioniAsta(1, t2);
        if (caso == 13 || caso == 26 || caso == 19)
            d.DatiOld_AssegnaSollecitazioniAsta(2, t2);
    }
    d.DatiTM.Scrivi<uint8_t>(R::EntrambiLati, c.AstaPri1 > 0 && c.AstaPri2 > 0 ? 1 : 0);
    // A plate on one face of the column's web: a beam on the other face,
    // whatever joint it gets, loads the same web.
    // The end plate on the web is designed for the web bent by its beam
    // alone: a beam on the web's other face too is refused, not left out.
    if (caso == 11 || caso == 24 || caso == 17) {
        const float opposto = static_cast<float>(vantor::Matematica::RiportaAngoloIn360(t1.Roll + 180));
        bool altra = c.AstaPri2 > 0;
        for (int i = 1; i <= d.Selez.Trv.Num && !altra; ++i)
            altra = i != c.AstaPri1 && TUdf_Dati::DiffAngoli(d.Selez.Trv.Elem[i].Roll, opposto) < 45;
        if (altra) {
            d.EsitoCaso.Motivo = kFlangiaAnimaDueTravi;
            vantor::dialoghi().Messaggio(kFlangiaAnimaDueTravi, vantor::TTipoMessaggio::Avviso);
            return false;
        }
    }
    if ((caso == 29 || caso == 31) && c.AstaPri2 == 0) {
        const float opposto = static_cast<float>(vantor::Matematica::RiportaAngoloIn360(t1.Roll + 180));
        float V = 0;
        for (int i = 1; i <= d.Selez.Trv.Num; ++i) {
            const auto& t = d.Selez.Trv.Elem[i];
            if (i == c.AstaPri1 || TUdf_Dati::DiffAngoli(t.Roll, opposto) >= 45)
                continue;
            auto misto1 = t.Soll.n, misto2 = t.Soll.p;
            misto1.M12 = t.Soll.p.M12, misto1.T12 = t.Soll.p.T12;
            misto2.M12 = t.Soll.n.M12, misto2.T12 = t.Soll.n.T12;
            for (const auto& s : {t.Soll.n, t.Soll.p, misto1, misto2})
                V = std::max(V, std::abs(d.ConverteSollecitazioniOLD(t, s).T1));
        }
        d.DatiTM.Scrivi<float>(R::TaglioOpposto, V);
    }
    if (FlangiaColonnaFaccia(caso))
        ForzeColonnaFlangia(d, c);
    // The braces of each beam's side: below and above its flanges, beam 1's
    // in places 1 and 2, the other face's in 3 and 4.
    if (FlangiaControvento(caso)) {
        const std::array<int32_t, 4> ctv{c.TraCtv1, c.TraCtv2, c.TraCtv3, c.TraCtv4};
        bool almeno = false;
        for (int k = 1; k <= 4; ++k) {
            const int32_t a = ctv[static_cast<std::size_t>(k - 1)];
            d.DatiOld_AssegnaDatiAstaCtv(c.NumElem, 1, static_cast<uint8_t>(k), static_cast<uint8_t>(a));
            almeno = almeno || a > 0;
        }
        if (!almeno) {
            d.EsitoCaso.Motivo = kFlangiaControvento;
            vantor::dialoghi().Messaggio(kFlangiaControvento, vantor::TTipoMessaggio::Avviso);
            return false;
        }
    }
    d.DatiTM.Scrivi<uint8_t>(R::CodiceAcciaio1, static_cast<uint8_t>(GradoAcciaio(d, {col.Num, t1.Num})));
    d.DatiTM.Scrivi<uint8_t>(R::CodiceAcciaio2, static_cast<uint8_t>(GradoAcciaio(d, {col.Num, t1.Num})));
    return Elabora_28_31(d, c.TipoUnione, c.NumElem, true, true, c.CalcoloCompletoRipristino, c.AstaPri1, c.AstaPri2,
                         c.Direzione, {c.TraCtv1, c.TraCtv2, c.TraCtv3, c.TraCtv4});
}

// The shear size (daN) of the beams at the node whose plan angle faces
// `roll` across the support, `salta` aside: a beam on the web's other face.
float TaglioDallAltraFaccia(TUdf_Dati& d, float roll, int32_t salta)
{
    const float opposto = static_cast<float>(vantor::Matematica::RiportaAngoloIn360(roll + 180));
    float V = 0;
    for (int i = 1; i <= d.Selez.Trv.Num; ++i) {
        const auto& t = d.Selez.Trv.Elem[i];
        if (i == salta || TUdf_Dati::DiffAngoli(t.Roll, opposto) >= 45)
            continue;
        auto misto1 = t.Soll.n, misto2 = t.Soll.p;
        misto1.M12 = t.Soll.p.M12, misto1.T12 = t.Soll.p.T12;
        misto2.M12 = t.Soll.n.M12, misto2.T12 = t.Soll.n.T12;
        for (const auto& f : {t.Soll.n, t.Soll.p, misto1, misto2})
            V = std::max(V, std::abs(d.ConverteSollecitazioniOLD(t, f).T1));
    }
    return V;
}

void AvviaNervatura(TUdf_Dati& d, uint8_t faccia, float sotto, float opposto)
{
    auto& r = d.DatiTM;
    r.Scrivi<int32_t>(R::FirmaNervatura, R::VersioneNervatura);
    r.Scrivi<uint8_t>(R::NervaturaFaccia, faccia);
    r.Scrivi<float>(R::NervaturaSotto, sotto);
    r.Scrivi<float>(R::NervaturaTaglioOpposto, opposto);
}

bool Elabora_32(TUdf_Dati& d, TEnumUnioni k, int32_t nodo, bool nuovo, bool automatico, bool ripristino, int32_t t1,
                int32_t t2, int32_t slot)
{
    int32_t sorgente = 0;
    if (!Elabora_Unione_UdfTM(d, nuovo, automatico, ripristino, sorgente))
        return false;
    d.VettUnioni_AttivaUnione(k, nuovo, nodo, slot, sorgente, 0, 0, {1}, {t1, t2}, {});
    const int32_t i = d.Nodo(nodo).VetUnioni[slot].Ind;
    d.AssegnaDatiUnioni(nuovo, k, i);
    auto& u = d.Unione(i);
    const auto& r = d.DatiTM;
    const auto L = [&](std::size_t o) { return static_cast<double>(r.Leggi<float>(o)); };
    u.FlaHsupD = static_cast<float>(
        std::max(L(R::NervaturaAltezza) / 2 + L(R::NervaturaCentro) - L(R::ProfiloH2) / 2, 0.0) / 10);
    if (u.Travi[1].Num > 0) {
        d.AssegnaConcio(u.Travi[1].Num, nodo,
                        static_cast<float>((r.Leggi<int32_t>(R::DistanzaNodo) + L(R::LunghezzaInnesto) -
                                            L(R::Risultato1004)) /
                                           10));
        d.AssegnaSagomazione(u.Travi[1].Num, nodo, r.Leggi<float>(R::IntaglioSopraL), r.Leggi<float>(R::IntaglioSopraH),
                             r.Leggi<float>(R::IntaglioSottoL), r.Leggi<float>(R::IntaglioSottoH));
    }
    return true;
}

// The rib on a column's face: the column (first of the node's columns)
// and beam `AstaPri1`; the column's half width across the face from its
// axis; a beam on the web's other face loads the same web.
bool Unione_32(TUdf_Dati& d, const TCasoUnione& c)
{
    if (c.AstaPri1 < 1 || c.AstaPri1 > d.Selez.Trv.Num || d.Selez.Pil.Num < 1)
        return false;
    Svuota(d, c.TipoUnione);
    const auto& col = d.Selez.Pil.Elem[1];
    const auto& t1 = d.Selez.Trv.Elem[c.AstaPri1];
    d.DatiOld_AssegnaDatiAsta(1, 0, col.Num, col);
    d.DatiOld_AssegnaDatiAsta(2, 1, t1.Num, t1);
    auto& r = d.DatiTM;
    const auto& prof = d.Tipo(col.Tip).Prof;
    const bool tubo = prof.Forma == 7 || prof.Forma == 8 || prof.Forma == 9 || prof.Forma == 10 ||
                      prof.Forma == 12 || prof.Forma == 13;
    const bool ala = c.Direzione == 1 || c.Direzione == 2;
    const double mezza = (ala ? r.Leggi<float>(R::ProfiloH1) : tubo ? r.Leggi<float>(R::ProfiloB1)
                                                                    : r.Leggi<float>(R::ProfiloTw1)) /
                         2;
    r.Scrivi<int32_t>(R::DistanzaNodo, static_cast<int32_t>(std::lround(mezza)));
    r.Scrivi<uint8_t>(R::TipoProfColonna, TUdf_Dati::Carica_Dati_ProfType(prof.Forma));
    AvviaNervatura(d, ala ? 1 : 2, 0, ala ? 0.0f : TaglioDallAltraFaccia(d, t1.Roll, c.AstaPri1));
    r.Scrivi<uint8_t>(R::CodiceAcciaio2, static_cast<uint8_t>(GradoAcciaio(d, {col.Num, t1.Num})));
    return Elabora_32(d, c.TipoUnione, c.NumElem, true, true, c.CalcoloCompletoRipristino, c.AstaPri1, c.AstaPri2,
                      c.Direzione);
}

bool Elabora_22_35(TUdf_Dati& d, TEnumUnioni k, int32_t nodo, bool nuovo, bool automatico, bool ripristino,
                   int32_t pri1, int32_t pri2, int32_t sec1, int32_t slot)
{
    int32_t sorgente = 0;
    if (!Elabora_Unione_UdfTM(d, nuovo, automatico, ripristino, sorgente))
        return false;
    d.VettUnioni_AttivaUnione(k, nuovo, nodo, slot, sorgente, pri1, pri2, {}, {pri1, sec1}, {});
    const int32_t i = d.Nodo(nodo).VetUnioni[slot].Ind;
    d.AssegnaDatiUnioni(nuovo, k, i);
    const auto& u = d.Unione(i);
    const auto& r = d.DatiTM;
    const auto L = [&](std::size_t o) { return static_cast<double>(r.Leggi<float>(o)); };
    // A primary that stops at the node reaches past the secondary's half width.
    if (nuovo && pri2 == 0 && slot == 1 && u.Travi[1].Num > 0)
        d.AssegnaConcio(u.Travi[1].Num, nodo, static_cast<float>(-L(R::ProfiloB2) / 20));
    if (u.Travi[2].Num > 0) {
        const double e = r.Caso() == 35 ? L(R::ProfiloTw1) / 2 + L(R::NervaturaGioco) + L(R::NervaturaGioco2)
                                        : L(R::ProfiloTw1) / 2 + L(R::LunghezzaInnesto) - L(R::Risultato1004);
        d.AssegnaConcio(u.Travi[2].Num, nodo, static_cast<float>(e / 10));
        d.AssegnaSagomazione(u.Travi[2].Num, nodo, r.Leggi<float>(R::IntaglioSopraL), r.Leggi<float>(R::IntaglioSopraH),
                             r.Leggi<float>(R::IntaglioSottoL), r.Leggi<float>(R::IntaglioSottoH));
    }
    return true;
}

// The rib on a primary's web: the primary `AstaPri1` (continued by
// `AstaPri2`) and the secondary `AstaSec1` (or `AstaSec2` where it alone is
// given), each its own joint; the levels' difference, the secondary's top
// below the primary's, the shear of a secondary on the web's other face.
bool Unione_22_35(TUdf_Dati& d, const TCasoUnione& c)
{
    const int32_t sec = c.AstaSec1 > 0 ? c.AstaSec1 : c.AstaSec2;
    const auto& lista = d.Selez.Trv;
    for (const int32_t p : {sec, c.AstaPri1, c.AstaPri2})
        if (p < 0 || p > MaxSelez)
            vantor::LanciaRangeError(p, 0, MaxSelez);
    if (sec < 1 || c.AstaPri1 < 1 || sec > lista.Num || c.AstaPri1 > lista.Num || c.AstaPri2 > lista.Num ||
        sec == c.AstaPri1 || sec == c.AstaPri2) {
        d.EsitoCaso.Motivo = "Nervatura: servono la trave principale e la secondaria al nodo";
        vantor::dialoghi().Messaggio(d.EsitoCaso.Motivo, vantor::TTipoMessaggio::Avviso);
        return false;
    }
    const auto& pri = lista.Elem[c.AstaPri1];
    const auto& s1 = lista.Elem[sec];
    Svuota(d, c.TipoUnione);
    auto& r = d.DatiTM;
    d.DatiOld_AssegnaDatiAsta(1, 0, pri.Num, pri);
    d.DatiOld_AssegnaDatiAsta(2, 1, s1.Num, s1);
    const int32_t nodo = c.NumElem;
    r.Scrivi<int32_t>(R::DistanzaNodo,
                      static_cast<int32_t>(std::lround(std::abs(d.Asta(pri.Num).NiPosZ - d.Asta(s1.Num).NiPosZ))));
    // Each beam's own level at the node (cm, positive down) at the end that
    // lies there: the secondary's top below the primary's (mm); both beams
    // I or H, else the designer refuses the joint.
    const auto livello = [&](int32_t asta) {
        const auto& a = d.Asta(asta);
        return static_cast<double>(a.Noi == nodo ? a.NiPosZ : a.NfPosZ) * 10;
    };
    const double sotto = (r.Leggi<float>(R::ProfiloH1) / 2 - livello(pri.Num)) -
                         (r.Leggi<float>(R::ProfiloH2) / 2 - livello(s1.Num));
    const bool doppioT = TUdf_Dati::Carica_Dati_ProfType(d.Tipo(pri.Tip).Prof.Forma) == 1 &&
                         TUdf_Dati::Carica_Dati_ProfType(d.Tipo(s1.Tip).Prof.Forma) == 1;
    r.Scrivi<uint8_t>(R::TipoProfTrave, doppioT ? 1 : 0);
    AvviaNervatura(d, 3, static_cast<float>(sotto), TaglioDallAltraFaccia(d, s1.Roll, sec));
    r.Scrivi<uint8_t>(R::CodiceAcciaio2, static_cast<uint8_t>(GradoAcciaio(d, {pri.Num, s1.Num})));
    return Elabora_22_35(d, c.TipoUnione, nodo, true, true, c.CalcoloCompletoRipristino, c.AstaPri1, c.AstaPri2, sec,
                         c.Direzione >= 1 ? c.Direzione : 1);
}

} // namespace

bool KindProgettato(TEnumUnioni k)
{
    const auto& r = DefUnione(k);
    if (KindSaldatoDiTesta(k) || KindSovrapposto(k))
        return true;
    return r.Famiglia == 1 && (Base(r.CasoProgettista) || r.CasoProgettista == 7 ||
                               FlangiaColonnaFaccia(r.CasoProgettista) ||
                               PiastraAnima(r.CasoProgettista) || Squadrette(r.CasoProgettista) ||
                               Coprigiunto(r.CasoProgettista) || FlangiaColonna(r.CasoProgettista) ||
                               FazzolettoNodo(r.CasoProgettista) || TestaColonna(r.CasoProgettista) ||
                               TestaCA(r.CasoProgettista) || FlangiaCA(r.CasoProgettista) ||
                               Nervatura(r.CasoProgettista));
}

void InstallaProgettisti(TUdf_Dati& d) { d.RoutineUnione = CalcolaCasoProgettisti; }

bool CalcolaCasoProgettisti(TUdf_Dati& d, const TCasoUnione& c)
{
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    if (!KindProgettato(c.TipoUnione)) {
        d.EsitoCaso.Motivo =
            "Nessun progettista per l'unione \"" + TUdf_Dati::DescrizioneUnione(c.TipoUnione) + "\": l'unione non è progettata";
        vantor::dialoghi().Messaggio(d.EsitoCaso.Motivo, vantor::TTipoMessaggio::Avviso);
        return false;
    }
    if (c.TipoUnione == UNI_UdfCE_03)
        return Unione_UdfCE_03(d, c);
    if (c.TipoUnione == UNI_UdfCE_04)
        return Unione_UdfCE_04(d, c);
    if (c.TipoUnione == UNI_UdfCE_05)
        return Unione_UdfCE_05(d, c);
    if (c.TipoUnione == UNI_UdfCE_06)
        return Unione_UdfCE_06(d, c);
    if (c.TipoUnione == UNI_UdfCE_07)
        return Unione_UdfCE_07(d, c);
    if (c.TipoUnione == UNI_UdfCE_08)
        return Unione_UdfCE_08(d, c);
    if (KindSaldatoDiTesta(c.TipoUnione))
        return Unione_UdfCE_01_02(d, c);
    const uint8_t caso = DefUnione(c.TipoUnione).CasoProgettista;
    bool ok = false;
    if (Base(caso))
        ok = Unione_Base(d, c);
    else if (caso == 7)
        ok = Unione_07(d, c);
    else if (Coprigiunto(caso))
        ok = Unione_03_06(d, c);
    else if (FlangiaColonna(caso))
        ok = Unione_04(d, c);
    else if (FazzolettoNodo(caso))
        ok = Unione_20(d, c);
    else if (TestaColonna(caso))
        ok = Unione_14(d, c);
    else if (TestaCA(caso))
        ok = Unione_21(d, c);
    else if (FlangiaCA(caso))
        ok = Unione_33_34_37(d, c);
    else if (Squadrette(caso))
        ok = Unione_08_09(d, c);
    else if (caso == 32)
        ok = Unione_32(d, c);
    else if (Nervatura(caso))
        ok = Unione_22_35(d, c);
    else
        ok = Unione_28_31(d, c);
    if (ok)
        d.FlagModifiche = true;
    return ok;
}

bool Elabora_Unione_UdfTM(TUdf_Dati& d, bool FlagNuovo, bool CalcoloAutomatico, bool CalcoloCompletoRipristino,
                          int32_t& NumUniSorg)
{
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    NumUniSorg = -1;
    d.UTM_CalcoloVerificaEseguito = false;
    auto& r = d.DatiTM;
    if (CalcoloAutomatico)
        r.Scrivi<uint8_t>(R::ModoRipristino, CalcoloCompletoRipristino ? 1 : 0);
    const uint8_t c = r.Caso();
    if (FlagNuovo && r.Fazzoletto() == 0 && (c == 5 || (c >= 15 && c <= 20))) {
        const auto t = vantor::dialoghi().InputBox("Spessore fazzoletto", "valore in mm", "0");
        d.EsitoCaso.Motivo = "spessore del fazzoletto non dato";
        if (!t)
            return false;
        int v = 0;
        const char* fine = t->data() + t->size();
        const auto e = std::from_chars(t->data(), fine, v);
        if (e.ec != std::errc() || e.ptr != fine)
            return false;
        d.EsitoCaso.Motivo.clear();
        r.SetFazzoletto(v <= 0 ? 1 : v);
    }
    // A new base, head or end plate on concrete: the anchors' embedment and kind, which the concrete round
    // them needs; none given (0, or no answer) leaves that side to check
    // apart.
    if (FlagNuovo && (Base(c) || TestaCA(c) || FlangiaCA(c)) && !r.ConTirafondi()) {
        const auto t = vantor::dialoghi().InputBox(
            "Tirafondi",
            "profondità di ancoraggio in mm (0: calcestruzzo da verificare a parte)\n"
            "tirafondi a testa: la profondità e la classe (es. 400 5.6; senza classe 8.8)\n"
            "uncinati in barra nervata B450C: la profondità fino all'uncino e U (es. 400 U)\n"
            "chimici: la profondità, C, la tensione di aderenza caratteristica\n"
            "in calcestruzzo fessurato in N/mm² e la classe (es. 300 C 10 5.6)",
            "0");
        TTirafondiLetti l;
        if (t) {
            l = LeggiTirafondi(*t);
            if (!l.Messaggio.empty()) {
                d.EsitoCaso.Motivo = l.Messaggio;
                vantor::dialoghi().Messaggio(l.Messaggio, vantor::TTipoMessaggio::Avviso);
                return false;
            }
        }
        r.SetProfonditaTirafondi(static_cast<float>(l.Profondita));
        r.SetTipoTirafondi(l.Tipo, static_cast<float>(l.Tau));
        r.SetClasseTirafondi(l.Classe);
    }
    auto& e = d.EsitoCaso;
    bool calcolato = false;
    if (CalcoloAutomatico) {
        calcolato = ProgettaRecord(r, e);
        if (!calcolato && d.FinestraProgettistaTM) {
            if (d.FinestraProgettistaTM(r))
                calcolato = ProgettaRecord(r, e);
        }
    } else if (d.FinestraProgettistaTM) {
        // The window: a new calculation when asked, else the record as it was.
        if (d.FinestraProgettistaTM(r))
            calcolato = ProgettaRecord(r, e);
        else
            return r.Designed();
    } else {
        calcolato = ProgettaRecord(r, e);
    }
    const std::string& msg = e.Motivo;
    if (!calcolato && !msg.empty())
        vantor::dialoghi().Messaggio(msg, vantor::TTipoMessaggio::Avviso);
    if (!e.Avviso.empty())
        vantor::dialoghi().Messaggio(e.Avviso, vantor::TTipoMessaggio::Avviso);
    if (calcolato && !e.VerificaParziale.empty())
        vantor::dialoghi().Messaggio("Unione verificata in parte: " + e.VerificaParziale, vantor::TTipoMessaggio::Avviso);
    if (calcolato)
        d.UTM_CalcoloVerificaEseguito = true;
    return calcolato;
}

bool CalcolaParticolare(TUdf_Dati& d, int32_t IndUnione, bool CalcoloCompletoRipristino)
{
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    const auto& u = d.Unione(IndUnione);
    const TEnumUnioni k = u.EnumUnione;
    d.EsitoCaso = {};
    if (!KindProgettato(k)) {
        d.EsitoCaso.Motivo = "Nessun progettista per l'unione \"" + TUdf_Dati::DescrizioneUnione(k) + "\"";
        return false;
    }
    if (KindSaldatoDiTesta(k) || KindSovrapposto(k))
        return CalcolaParticolareCE(d, IndUnione);
    const int32_t nodo = u.NumNodo;
    const int32_t slot = SlotDi(d, IndUnione);
    d.NumElemCorr = nodo;
    d.DatiTM = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
    const uint8_t caso = DefUnione(k).CasoProgettista;
    bool ok = false;
    if (Base(caso))
        ok = Elabora_Base(d, k, nodo, false, false, CalcoloCompletoRipristino, 0, 0, 0, slot);
    else if (caso == 7)
        ok = Elabora_07(d, k, nodo, false, false, CalcoloCompletoRipristino, 0, 0, slot);
    else if (Coprigiunto(caso))
        ok = Elabora_03_06(d, k, nodo, false, false, CalcoloCompletoRipristino, 0, 0, slot);
    else if (FlangiaColonna(caso))
        ok = Elabora_04(d, k, nodo, false, false, CalcoloCompletoRipristino, 0, 0);
    else if (FazzolettoNodo(caso))
        ok = Elabora_20(d, k, nodo, false, false, CalcoloCompletoRipristino, {0, 0, 0, 0});
    else if (TestaColonna(caso) || TestaCA(caso))
        ok = Elabora_14(d, k, nodo, false, false, CalcoloCompletoRipristino, 0, 0);
    else if (FlangiaCA(caso))
        ok = Elabora_33(d, k, nodo, false, false, CalcoloCompletoRipristino, 0, slot);
    else if (Squadrette(caso))
        ok = Elabora_08_09(d, k, nodo, false, false, CalcoloCompletoRipristino, 0, 0, 0, 0, slot);
    else if (caso == 32)
        ok = Elabora_32(d, k, nodo, false, false, CalcoloCompletoRipristino, 0, 0, slot);
    else if (Nervatura(caso))
        ok = Elabora_22_35(d, k, nodo, false, false, CalcoloCompletoRipristino, 0, 0, 0, slot);
    else
        ok = Elabora_28_31(d, k, nodo, false, false, CalcoloCompletoRipristino, 0, 0, slot);
    if (ok && DefUnione(k).SuColonna)
        d.CalcolaConcioPilastro(nodo);
    if (ok && d.UTM_CalcoloVerificaEseguito) {
        if (d.NumGruppoUnione >= 32767)
            vantor::LanciaRangeError(d.NumGruppoUnione + 1LL, -32768, 32767);
        d.Unione(IndUnione).NumGruppo = static_cast<int16_t>(++d.NumGruppoUnione);
    }
    if (ok)
        d.FlagModifiche = true;
    // Accepted as it was, the joint keeps the outcome it was stored with.
    if (ok)
        d.EsitoCaso.VerificaParziale = ParteNonProgettata(d.DatiTM);
    d.EsitoCaso.Verificato = ok && d.EsitoCaso.VerificaParziale.empty();
    if (!ok && d.EsitoCaso.Motivo.empty())
        d.EsitoCaso.Motivo = "unione non progettata";
    return ok;
}

double BetaWAcciaio(double fy) { return BetaW(fy); }
double FuAcciaio(double fy) { return Fu(fy); }

namespace {

// The butt weld of a column side's beam on the column's face, offered
// after the kinds of the column chooser; designed when chosen, never in
// place of a kind the side offers first.
void AggiungiSaldaturaSuColonna(const TUdf_Dati& d, TSceltaSuColonna& s, TLatiUnione l, int32_t n)
{
    auto& lato = s.Lati[l];
    if (lato.Asta.Num == 0 || lato.Asta.Ign || d.Selez.Pil.Num < 1 ||
        std::find(lato.Elenco.begin(), lato.Elenco.end(), UNI_UdfCE_04) != lato.Elenco.end())
        return;
    d.AggiungiCasoSeAmmissibile(lato.Elenco, UNI_UdfCE_04, n, 1, 0, lato.Asta.Num, 0, 0, 0, 0, 0);
}

// The beam on the column's other side, across its web or its flanges.
int32_t TraveOpposta(const TSceltaSuColonna& s, TLatiUnione l)
{
    switch (l) {
    case LU_Avanti: return s.AstaAla2;
    case LU_Dietro: return s.AstaAla1;
    case LU_Destra: return s.AstaAni2;
    default: return s.AstaAni1;
    }
}

// The node's first purlin and a second one in line with it (positions
// in the beams, 0 none).
std::pair<int32_t, int32_t> ArcarecciSuBriglia(const TUdf_Dati& d)
{
    const auto& t = d.Selez.Trv;
    int32_t arc = 0, arc2 = 0;
    for (int32_t i = 1; i <= t.Num; ++i) {
        if (d.Asta(t.Elem[i].Num).TipoElemMetallico != 1)
            continue;
        if (arc == 0)
            arc = i;
        else if (arc2 == 0 && TUdf_Dati::SeStessaRetta(t.Elem[arc], t.Elem[i]))
            arc2 = i;
    }
    return {arc, arc2};
}

bool Saldato(TEnumUnioni k) { return DefUnione(k).Famiglia == 2; }

} // namespace

std::string SiglaTipo(TEnumUnioni k)
{
    const auto& r = DefUnione(k);
    return SiglaFamiglia(r.Famiglia) + " " + std::to_string(r.Numero);
}

std::string TestoEsitoUnione(TEnumUnioni k, const TEsitoUnione& e) { return SiglaTipo(k) + ": " + e.Testo(); }

void ElaboraNodo(TUdf_Dati& d, int32_t n, TEsitoElaborazione& e, bool CalcoloCompletoRipristino,
                 const std::map<std::string, TEnumUnioni>& Scelte)
{
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    if (!d.RoutineUnione)
        InstallaProgettisti(d);
    (void)d.Nodo(n);
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    bool fatto = false, provato = false;
    std::string motivo;
    // Column nodes: each side is reported on its own, so a designed side
    // never hides a refused one. A joint registered with a part left
    // undesigned is reported as such a side.
    std::vector<std::string> latiRifiutati;
    // The members of the refused sides, reported with them.
    std::vector<int32_t> riferite;
    TEnumUnioni k = UNI_none;
    d.IdentificaTipoUnionePossibile(n, false, false, false, k);
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    // A column's or, as the chooser takes them, a wall's sides.
    const bool suColonna = (d.Selez.Pil.Num >= 1 || d.Selez.Par.Num >= 1) && d.Selez.Trv.Num >= 1 &&
                           !(k >= UNI_UdfTM_01 && k <= UNI_UdfTM_05);
    if (suColonna) {
        // Side by side, the first kind of each side our designers cover.
        TSceltaSuColonna s;
        s.Apri(d, n);
        const std::array<TLatiUnione, 4> lati = {LU_Avanti, LU_Dietro, LU_Destra, LU_Sinistra};
        for (std::size_t i = 0; i < lati.size(); ++i) {
            const TLatiUnione l = lati[i];
            auto& lato = s.Lati[l];
            AggiungiSaldaturaSuColonna(d, s, l, n);
            // The kind chosen for the side, where the side offers it.
            std::size_t scelto = lato.Elenco.size();
            if (const auto it = Scelte.find(NomeLato(l)); it != Scelte.end() && KindProgettato(it->second))
                scelto = static_cast<std::size_t>(
                    std::find(lato.Elenco.begin(), lato.Elenco.end(), it->second) - lato.Elenco.begin());
            // Of the kinds offered, the first one our designers cover, and
            // without a column not an end plate on a column's face, which is
            // refused there, while another kind may hold (the first covered,
            // refused with its reason, when none other is).
            const bool senzaColonna = d.Selez.Pil.Num < 1;
            // On a column that ends at the node the beam on its head (with
            // the brace's gusset under the plate) is taken before an end
            // plate with braces on its flange, whose gussets' height on the
            // column is then left to check apart.
            const bool testa = d.Selez.Pil.Num < 2 &&
                               std::any_of(lato.Elenco.begin(), lato.Elenco.end(), [](TEnumUnioni t) {
                                   return KindProgettato(t) && TestaColonna(DefUnione(t).CasoProgettista);
                               });
            // The end plates of both flanges' beams in one joint would give
            // an end plate to the opposite beam too: not where that beam
            // brings the column no moment (it keeps its fin plate, below).
            const int32_t opposta = l == LU_Avanti ? s.AstaAla2 : 0;
            const bool oppostaLibera = opposta > 0 && [&] {
                const auto& o = d.Selez.Trv.Elem[opposta].Soll;
                return std::abs(o.p.M13) <= 1000 && std::abs(o.n.M13) <= 1000;
            }();
            const auto adatto = [&](TEnumUnioni t) {
                const uint8_t q = DefUnione(t).CasoProgettista;
                return KindProgettato(t) && !Saldato(t) && !(senzaColonna && FlangiaCA(q)) &&
                       !(testa && FlangiaAla(q) && FlangiaControvento(q)) && !(oppostaLibera && FlangeDueAli(q));
            };
            const auto progettato = [](TEnumUnioni t) { return KindProgettato(t) && !Saldato(t); };
            if (scelto == lato.Elenco.size()) {
                auto a = std::find_if(lato.Elenco.begin(), lato.Elenco.end(), adatto);
                // A beam that brings the column no moment (its fin plate
                // is offered only then) keeps its fin plate: an end plate
                // would fix to the column a beam the analysis left free.
                if (a != lato.Elenco.end() && FlangiaColonnaFaccia(DefUnione(*a).CasoProgettista)) {
                    const auto pa = std::find_if(a, lato.Elenco.end(), [&](TEnumUnioni t) {
                        const uint8_t q = DefUnione(t).CasoProgettista;
                        return adatto(t) && (q == 28 || q == 29);
                    });
                    if (pa != lato.Elenco.end())
                        a = pa;
                }
                const auto p = std::find_if(lato.Elenco.begin(), lato.Elenco.end(), progettato);
                scelto = static_cast<std::size_t>((a != lato.Elenco.end() ? a : p) - lato.Elenco.begin());
            }
            for (std::size_t j = 0; j < lato.Elenco.size(); ++j)
                if (KindProgettato(lato.Elenco[j]) && j == scelto) {
                    // The lists of the sides still to come were drawn for
                    // this side's first kind, which may join the opposite
                    // beam too: drawn again for the kind taken, so that
                    // beam is not left out unreported.
                    lato.Scelta = static_cast<uint8_t>(j);
                    for (std::size_t q = i + 1; q < lati.size(); ++q)
                        s.AggiornaElencoLato(d, lati[q]);
                    TCasoUnione c;
                    c.NumElem = n, c.Direzione = l, c.TipoUnione = lato.Elenco[j];
                    c.CalcoloCompletoRipristino = CalcoloCompletoRipristino;
                    c.AstaPri1 = lato.Asta.Num;
                    if (c.TipoUnione == UNI_UdfCE_04)
                        c.AstaSec2 = TraveOpposta(s, l);
                    // A kind that joins both opposite sides takes the
                    // beam of the other side too: that side's list is
                    // then empty, and its beam would be left out.
                    if (DefUnione(c.TipoUnione).EntrambiLati && (l == LU_Avanti || l == LU_Destra))
                        c.AstaPri2 = l == LU_Avanti ? s.AstaAla2 : s.AstaAni2;
                    // The head with a brace takes the side's brace coming down.
                    if (DefUnione(c.TipoUnione).CasoProgettista == 15 && !lato.CtvInf.Ign)
                        c.TraCtv1 = lato.CtvInf.Num;
                    // An end plate with braces takes the side's braces below
                    // and above the beam; on the web's two faces the other
                    // side's too.
                    if (FlangiaControvento(DefUnione(c.TipoUnione).CasoProgettista)) {
                        const auto tenuta = [](const TSceltaLato_Asta& a) { return a.Ign ? 0 : a.Num; };
                        c.TraCtv1 = tenuta(lato.CtvInf), c.TraCtv2 = tenuta(lato.CtvSup);
                        if (c.AstaPri2 > 0) {
                            // The opposite side: the other flange's, or the web's other face.
                            const auto& o = s.Lati[l == LU_Avanti ? LU_Dietro : l == LU_Destra ? LU_Sinistra : LU_Destra];
                            c.TraCtv3 = tenuta(o.CtvSup), c.TraCtv4 = tenuta(o.CtvInf);
                        }
                    }
                    provato = true;
                    if (d.CalcolaCaso(c)) {
                        fatto = true;
                        if (!d.EsitoCaso.VerificaParziale.empty())
                            latiRifiutati.push_back("Nodo " + std::to_string(n) + ", lato " + NomeLato(l) + ": " +
                                                    TestoEsitoUnione(c.TipoUnione, d.EsitoCaso));
                    } else {
                        for (int32_t p : {c.AstaPri1, c.AstaPri2})
                            if (p > 0)
                                riferite.push_back(d.Selez.Trv.Elem[p].Num);
                        const std::string& m = d.EsitoCaso.Motivo;
                        latiRifiutati.push_back("Nodo " + std::to_string(n) + ", lato " + NomeLato(l) +
                                                ": non verificato: " + (m.empty() ? "unione non progettata" : m));
                    }
                    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
                    break;
                }
        }
    } else {
        // The kind chosen, where the node offers it, even where the kind
        // recognised has no designer of ours.
        const auto ammesse = UnioniAmmesseNodo(d, n);
        const auto offerto = [&](TEnumUnioni t) {
            for (const auto& a : ammesse)
                if (std::find(a.Tipi.begin(), a.Tipi.end(), t) != a.Tipi.end())
                    return true;
            return false;
        };
        if (const auto it = Scelte.find(""); it != Scelte.end() && KindProgettato(it->second) && it->second != k &&
                                             offerto(it->second))
            k = it->second;
        // Nothing recognised that we design, nothing chosen: a purlin's lap
        // the node admits, bolted before welded (the purlin rests on its
        // support, which runs on through the node); any other kind the
        // engineer chooses, as it joins members the recognition left apart.
        if (!KindProgettato(k)) {
            for (TEnumUnioni t : {UNI_UdfCE_08, UNI_UdfCE_07, UNI_UdfCE_06, UNI_UdfCE_05})
                if (!KindProgettato(k) && offerto(t))
                    k = t;
            std::string altri;
            for (const auto& a : ammesse)
                for (TEnumUnioni t : a.Tipi)
                    if (KindProgettato(t))
                        altri += (altri.empty() ? "" : ", ") + SiglaFamiglia(DefUnione(t).Famiglia) + " " +
                                 std::to_string(DefUnione(t).Numero) + " - " + TUdf_Dati::DescrizioneUnione(t);
            if (!KindProgettato(k) && !altri.empty())
                motivo = "nessuna unione riconosciuta al nodo: scegliere nella finestra il tipo da progettare fra "
                         "quelli ammessi (" + altri + ")";
        }
    }
    if (!suColonna && KindProgettato(k)) {
        TCasoUnione c;
        c.NumElem = n, c.TipoUnione = k;
        c.CalcoloCompletoRipristino = CalcoloCompletoRipristino;
        if (k == UNI_UdfTM_07 || k == UNI_UdfTM_06)
            c.Direzione = 1, c.AstaPri1 = 1, c.AstaPri2 = d.Selez.Trv.Num >= 2 ? 2 : 0;
        // The columns' splice as the recognition asks it.
        if (k == UNI_UdfTM_03 || k == UNI_UdfTM_04)
            c.Direzione = 1, c.AstaPri1 = 2, c.AstaPri2 = 1;
        // The butt-welded splices: the node's two columns, or its two beams.
        if (k == UNI_UdfCE_01 || k == UNI_UdfCE_02)
            c.Direzione = 1, c.AstaPri1 = 1, c.AstaPri2 = 2;
        // A braced base takes its braces in the places the recognition
        // finds them, in the column's plane; without them their forces
        // would never reach the plate.
        if (k == UNI_UdfTM_05 && d.Selez.Pil.Num >= 1) {
            auto trv = d.Selez.Trv;
            trv.Elem[1].Roll = d.Selez.Pil.Elem[1].RotAsse;
            std::array<uint8_t, 5> slot{};
            TUdf_Dati::IdentificaControventi(1, trv, d.Selez.Ctv, slot);
            c.TraCtv2 = slot[2], c.TraCtv3 = slot[3];
        }
        // The bracing alone: its members in the places the recognition
        // finds them about the first one.
        if (k == UNI_UdfTM_20 && d.Selez.Ctv.Num >= 1) {
            auto trv = d.Selez.Trv;
            trv.Elem[1].Roll = d.Selez.Ctv.Elem[1].Roll;
            std::array<uint8_t, 5> slot{};
            TUdf_Dati::IdentificaControventi(1, trv, d.Selez.Ctv, slot);
            c.TraCtv1 = slot[1], c.TraCtv2 = slot[2], c.TraCtv3 = slot[3], c.TraCtv4 = slot[4];
        }
        // Purlins on a lattice girder's top chord: the first and the one in line.
        if (k == UNI_UdfCE_05 || k == UNI_UdfCE_07) {
            const auto [arc, arc2] = ArcarecciSuBriglia(d);
            c.Direzione = 1, c.AstaPri1 = arc, c.AstaPri2 = arc2;
        }
        // A secondary beam on the primary's web, purlins over a beam: the
        // beam-to-beam chooser's pairs; a second secondary in slot 2.
        TSceltaSoloTravi travi;
        if (k == UNI_UdfCE_03 || k == UNI_UdfCE_06 || k == UNI_UdfCE_08 || k == UNI_UdfTM_08 || k == UNI_UdfTM_09 ||
            k == UNI_UdfTM_22 || k == UNI_UdfTM_35) {
            travi.Apri(d, n);
            d.CercAsteNodo_ElaboraSollecitazioni(n, false);
            c.Direzione = 1, c.AstaPri1 = travi.TravPri1, c.AstaPri2 = travi.TravPri2;
            c.AstaSec1 = travi.TravSec1, c.AstaSec2 = travi.TravSec2;
        }
        provato = true;
        fatto = d.CalcolaCaso(c);
        if (!fatto)
            motivo = d.EsitoCaso.Motivo;
        else if (!d.EsitoCaso.VerificaParziale.empty())
            latiRifiutati.push_back("Nodo " + std::to_string(n) + ": " + TestoEsitoUnione(k, d.EsitoCaso));
        // One secondary a joint: the second on its own, in slot 2.
        if (fatto && (k == UNI_UdfCE_03 || k == UNI_UdfTM_22 || k == UNI_UdfTM_35) && travi.TravSec2 > 0) {
            d.CercAsteNodo_ElaboraSollecitazioni(n, false);
            c.Direzione = 2, c.AstaSec1 = travi.TravSec2, c.AstaSec2 = travi.TravSec1;
            const bool secondo = d.CalcolaCaso(c);
            if (!secondo || !d.EsitoCaso.VerificaParziale.empty())
                latiRifiutati.push_back("Nodo " + std::to_string(n) + ", seconda trave secondaria: " +
                                        (secondo ? TestoEsitoUnione(k, d.EsitoCaso)
                                                 : "non verificato: " + (d.EsitoCaso.Motivo.empty()
                                                                            ? std::string("unione non progettata")
                                                                            : d.EsitoCaso.Motivo)));
            if (!secondo)
                riferite.push_back(d.Selez.Trv.Elem[travi.TravSec2].Num);
        }
    }
    // A steel beam or brace of a node done that no joint of the node
    // takes and no refused side reports (a brace where the node's sides
    // have no beam, say) would be left without a joint and unsaid.
    if (fatto) {
        d.CercAsteNodo_ElaboraSollecitazioni(n, false);
        const auto congiunta = [&](int32_t asta) {
            // The principal members a joint joins through the node.
            if (asta == d.Nodo(n).FondiAstaPri1 || asta == d.Nodo(n).FondiAstaPri2)
                return true;
            for (const auto& v : d.Nodo(n).VetUnioni) {
                if (v.Ind < 0)
                    continue;
                const auto& u = d.Unione(v.Ind);
                for (int j = 1; j <= 4; ++j)
                    if (u.Travi[j].Num == asta || u.Ctv[j].Num == asta)
                        return true;
            }
            return std::find(riferite.begin(), riferite.end(), asta) != riferite.end();
        };
        std::string senza;
        for (const auto* sel : {&d.Selez.Trv, &d.Selez.Ctv})
            for (int i = 1; i <= sel->Num; ++i) {
                const auto& a = sel->Elem[i];
                if (d.Tipo(a.Tip).Mater != 2 || congiunta(a.Num))
                    continue;
                senza += (senza.empty() ? "" : ", ") + std::string("asta ") + std::to_string(a.Num) +
                         (sel == &d.Selez.Ctv ? " (controvento)" : "");
            }
        if (!senza.empty())
            latiRifiutati.push_back("Nodo " + std::to_string(n) + ": aste senza unione: " + senza);
    }
    if (!latiRifiutati.empty()) {
        ++e.Rifiutati;
        if (fatto)
            ++e.Parziali;
        e.Messaggi.insert(e.Messaggi.end(), latiRifiutati.begin(), latiRifiutati.end());
    } else if (fatto) {
        ++e.Progettati;
    } else {
        ++e.Rifiutati;
        e.Messaggi.push_back("Nodo " + std::to_string(n) +
                             (provato    ? ": non verificato: " + (motivo.empty() ? "unione non progettata" : motivo)
                              : !motivo.empty() ? ": " + motivo
                                                : ": nessun progettista per le unioni possibili"));
    }
}

namespace {

// A purlin ends at the node: the recognition names no kind for its lap.
bool ArcareccioAlNodo(const TUdf_Dati& d, int32_t n)
{
    for (int32_t i = 1; i <= d.NumAste; ++i) {
        const auto& a = d.Asta(i);
        if (!a.AstaSost && a.ElemTrave && a.TipoElemMetallico == 1 && (a.Noi == n || a.Nof == n))
            return true;
    }
    return false;
}

} // namespace

TEsitoElaborazione UDF_Elaborazione(TUdf_Dati& d)
{
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    TEsitoElaborazione e;
    const auto legno = NodiSoloLegno(d);
    for (int32_t n = 1; n <= d.NumNodi; ++n) {
        if (d.SeNodoConUnione(n))
            continue;
        if (std::binary_search(legno.begin(), legno.end(), n))
            ++e.Legno;
        else if (d.Nodo(n).NodoPoss || (!d.Nodo(n).NodoScar && ArcareccioAlNodo(d, n) && NodoProgettabile(d, n)))
            ElaboraNodo(d, n, e);
    }
    return e;
}

namespace {

// The kinds a node admits, timber ones among them.
std::vector<TUnioniAmmesse> AmmesseTutte(TUdf_Dati& d, int32_t n)
{
    std::vector<TUnioniAmmesse> r;
    (void)d.Nodo(n);
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    TEnumUnioni k = UNI_none;
    d.IdentificaTipoUnionePossibile(n, false, false, false, k);
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    // A column's or, as the chooser takes them, a wall's sides.
    const bool suColonna = (d.Selez.Pil.Num >= 1 || d.Selez.Par.Num >= 1) && d.Selez.Trv.Num >= 1 &&
                           !(k >= UNI_UdfTM_01 && k <= UNI_UdfTM_05);
    if (suColonna) {
        TSceltaSuColonna s;
        s.Apri(d, n);
        for (TLatiUnione l : {LU_Avanti, LU_Dietro, LU_Destra, LU_Sinistra}) {
            AggiungiSaldaturaSuColonna(d, s, l, n);
            if (!s.Lati[l].Elenco.empty())
                r.push_back({NomeLato(l), s.Lati[l].Elenco});
        }
    } else if (k != UNI_none && (DefUnione(k).TraveTrave || (d.Selez.Pil.Num == 0 && d.Selez.Trv.Num >= 2 &&
                                                              d.Selez.Ctv.Num == 0 && d.Selez.Par.Num == 0))) {
        TSceltaSoloTravi s;
        s.Apri(d, n);
        r.push_back({"", s.Elenco.empty() ? std::vector<TEnumUnioni>{k} : s.Elenco});
    } else if (k != UNI_none) {
        r.push_back({"", {k}});
    }
    // The butt-welded splices after the kinds the recognition finds, where
    // the admission takes the node's two columns or its two beams in line;
    // at beams alone also where the recognition finds no kind.
    if (!suColonna && r.empty() && d.Selez.Pil.Num == 0 && d.Selez.Trv.Num >= 2)
        r.push_back({"", {}});
    // Purlins lapped over a lattice girder's top chord, welded or bolted.
    if (!suColonna && d.Selez.Ttr.Num >= 1) {
        const auto [arc, arc2] = ArcarecciSuBriglia(d);
        const int32_t k = arc > 0 ? d.CercaAstaBrigliaSuperiore(arc) : 0;
        if (k > 0) {
            if (r.empty())
                r.push_back({"", {}});
            if (r.size() == 1)
                for (TEnumUnioni c : {UNI_UdfCE_05, UNI_UdfCE_07})
                    if (std::find(r[0].Tipi.begin(), r[0].Tipi.end(), c) == r[0].Tipi.end())
                        d.AggiungiCasoSeAmmissibile(r[0].Tipi, c, n, static_cast<uint8_t>(k), 0,
                                                    static_cast<uint8_t>(arc), static_cast<uint8_t>(arc2), 0, 0, 0, 0);
        }
    }
    if (!suColonna && r.size() == 1) {
        auto& tipi = r[0].Tipi;
        for (TEnumUnioni c : {UNI_UdfCE_01, UNI_UdfCE_02})
            if (std::find(tipi.begin(), tipi.end(), c) == tipi.end())
                d.AggiungiCasoSeAmmissibile(tipi, c, n, 1, 2, 0, 0, 0, 0, 0, 0);
        // A secondary beam on the primary's web and purlins lapped over a
        // beam, welded or bolted, on the beam-to-beam chooser's pairs.
        if (d.Selez.Pil.Num == 0 && d.Selez.Trv.Num >= 2) {
            TSceltaSoloTravi s;
            s.Apri(d, n);
            d.CercAsteNodo_ElaboraSollecitazioni(n, false);
            if (s.TravPri1 > 0 && s.TravSec1 > 0)
                for (TEnumUnioni c : {UNI_UdfCE_03, UNI_UdfCE_06, UNI_UdfCE_08})
                    if (std::find(tipi.begin(), tipi.end(), c) == tipi.end())
                        d.AggiungiCasoSeAmmissibile(tipi, c, n, s.TravPri1, s.TravPri2, s.TravSec1, s.TravSec2, 0, 0,
                                                    0, 0);
        }
    }
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    return r;
}

} // namespace

std::vector<int32_t> NodiSoloLegno(TUdf_Dati& d)
{
    std::vector<int32_t> r;
    std::vector<char> posto(static_cast<std::size_t>(std::max(d.NumNodi, 0)) + 1, 0);
    for (const auto& p : PosizioniUnioniLegno(d))
        if (p.Nodo >= 1 && p.Nodo <= d.NumNodi)
            posto[static_cast<std::size_t>(p.Nodo)] = 1;
    for (int32_t n = 1; n <= d.NumNodi; ++n) {
        // The nodes the steel window lists: marked possible, or not
        // discarded where the timber window has a place (a timber beam on
        // a steel column's head is not possible for the steel recognition,
        // yet listed).
        const auto& nodo = d.Nodo(n);
        const bool qui = posto[static_cast<std::size_t>(n)] != 0;
        if ((!nodo.NodoPoss && (nodo.NodoScar || !qui)) || d.SeNodoConUnione(n))
            continue;
        bool acciaio = false, legno = qui;
        for (const auto& a : AmmesseTutte(d, n))
            for (auto k : a.Tipi)
                (DefUnione(k).Famiglia == 3 ? legno : acciaio) = true;
        if (legno && !acciaio)
            r.push_back(n);
    }
    return r;
}

bool NodoProgettabile(TUdf_Dati& d, int32_t n)
{
    if (d.Nodo(n).NodoPoss)
        return true;
    for (const auto& a : UnioniAmmesseNodo(d, n))
        for (auto k : a.Tipi)
            if (KindProgettato(k))
                return true;
    return false;
}

std::vector<TUnioniAmmesse> UnioniAmmesseNodo(TUdf_Dati& d, int32_t n)
{
    auto r = AmmesseTutte(d, n);
    // The timber kinds are the timber joints' window's, which finds their
    // places itself: a steel joint is never offered one.
    for (auto& a : r)
        a.Tipi.erase(std::remove_if(a.Tipi.begin(), a.Tipi.end(),
                                    [](TEnumUnioni t) { return DefUnione(t).Famiglia == 3; }),
                     a.Tipi.end());
    r.erase(std::remove_if(r.begin(), r.end(), [](const TUnioniAmmesse& a) { return a.Tipi.empty(); }), r.end());
    return r;
}

bool RiprogettaUnioneTM(const TDatiUdfTM& rec, TEsitoUnione& e, std::string& motivo)
{
    motivo.clear();
    R prova = rec;
    e = {};
    // Nothing written: only the parts its designers made gathered.
    TDocumenti parti;
    parti.SoloParti = true;
    if (!rec.Designed() || !ProgettaRecord(prova, e, &parti)) {
        motivo = "l'unione salvata non risulta progettata" + (e.Motivo.empty() ? std::string() : ": " + e.Motivo);
        return false;
    }
    if (!(prova == rec)) {
        motivo = "l'unione salvata non corrisponde al progetto ripetuto sui suoi dati: va ricalcolata";
        return false;
    }
    e.VerificaParziale = ParteNonProgettata(rec);
    e.Verificato = e.VerificaParziale.empty();
    e.Parti = std::move(parti.Parti);
    return true;
}

progettisti::TVerificaUnione VerificaUnioneTMPasso(const TDatiUdfTM& rec, const TForzePassoUnione& f,
                                                   double FCBulloni, vantor::TNormativa Norma)
{
    const pr::TNormaUnioni norma(Norma);
    pr::TVerificaUnione v;
    v.Errore = pr::ERR_DatiNonValidi;
    const uint8_t c = rec.Caso();
    if (!rec.Designed()) {
        v.Messaggio = "unione non progettata";
        return v;
    }
    const bool faccia = FlangiaColonnaFaccia(c) && !FlangeDueFacce(c) && !FlangiaSedia(c) && !FlangiaControvento(c);
    const bool base = Base(c);
    if (c != 7 && !faccia && !PiastraAnima(c) && !base) {
        v.Messaggio = "verifica dell'unione esistente ai passi della valutazione non disponibile per questo tipo di "
                      "unione";
        return v;
    }
    std::vector<double> valori{f.Mmax, f.Mmin, f.V, f.VFuori, f.Nmax, f.Nmin, f.MAltraMax, f.MAltraMin, f.VOpposto};
    for (const auto& q : f.Colonna)
        valori.insert(valori.end(), {q.Nmin, q.Nmax, q.M, q.Mdebole, q.V});
    for (const auto& q : f.Controventi)
        valori.insert(valori.end(), {q.Alzo, q.Nmax, q.Nmin, q.V});
    for (const double x : valori)
        if (!std::isfinite(x)) {
            v.Messaggio = "sollecitazioni del passo non valide";
            return v;
        }
    const double N = std::abs(f.Nmax) >= std::abs(f.Nmin) ? f.Nmax : f.Nmin;
    if (base) {
        if (c != 5)
            for (int k = 1; k <= 4; ++k)
                if (rec.ControventoPresente(k)) {
                    v.Messaggio =
                        "Piastra di base con controventi: verifica dell'unione esistente ai passi non disponibile";
                    return v;
                }
        pr::TDatiPiastraBase b;
        if (!DatiPiastraBaseRecord(rec, b, v.Messaggio))
            return v;
        // The plate and the column's fillets as made: the design on the
        // record's own forces gives the fillets; a plate it does not give
        // again was not made by this design.
        const auto fatta = pr::ProgettaPiastraBase(b);
        if (!fatta.Verificato() || std::abs(fatta.Spessore - rec.Piastra().Esterno) > 0.5) {
            v.Messaggio = "la piastra di base salvata non corrisponde al progetto ripetuto sui suoi dati: va ricalcolata";
            return v;
        }
        // The column's step forces as the design takes the record's: the
        // largest compression for the concrete, the least for the friction
        // and the uplift, the two shears together, the fixed base's moments.
        // A braced base's connection as made: each brace's bolts and
        // fillets as the record keeps them, the gusset's thickness; the
        // design on the record's own forces gives them again, else they
        // were not made by this design.
        pr::TDatiCollegamentoControventi dc;
        std::vector<pr::TCollegamentoControvento> fatti;
        std::vector<int> posti;
        if (c == 5) {
            if (!DatiCollegamentoControventi(rec, b, rec.Piastra().Esterno,
                                             [&](int k) { return rec.Controvento(k); }, dc, posti) ||
                posti.empty()) {
                v.Messaggio = "Piastra di base con controventi: collegamento dei controventi non progettato, "
                              "verifica ai passi non disponibile";
                return v;
            }
            const auto q = pr::ProgettaCollegamentoControventi(dc);
            bool uguale = q.Verificato() && q.Controventi.size() == posti.size() &&
                          std::abs(q.Spessore - rec.Fazzoletto()) < 0.5;
            for (std::size_t i = 0; uguale && i < posti.size(); ++i) {
                const auto s = rec.ControventoCollegamento(posti[i]);
                const auto& g = q.Controventi[i];
                uguale = s.Bulloni == g.NumBulloni && s.Diametro == g.Diametro && std::abs(s.Gola - g.a) < 0.05 &&
                         std::abs(rec.GolaFazzolettoColonna(posti[i]) - g.aColonna) < 0.05;
                fatti.push_back(g);
            }
            if (!uguale) {
                v.Messaggio = "il collegamento dei controventi salvato non corrisponde al progetto ripetuto sui suoi "
                              "dati: va ricalcolata";
                return v;
            }
        }
        // The column's step forces as the design takes the record's: the
        // largest compression for the concrete, the least for the friction
        // and the uplift, the two shears together, the fixed base's moments;
        // a braced base's braces added as the design adds them.
        double snMax = f.Nmax, snMin = f.Nmin, V = std::hypot(f.V, f.VFuori);
        for (std::size_t k = 0; c == 5 && k < f.Controventi.size(); ++k) {
            const auto& q = f.Controventi[k];
            if (!rec.ControventoPresente(static_cast<int>(k) + 1))
                continue;
            if (!q.Presente) {
                v.Messaggio = "sollecitazioni del passo dei controventi mancanti";
                return v;
            }
            QuotaControvento({q.Alzo, q.Nmax, q.Nmin, q.V}, snMax, snMin, V);
        }
        b.N = -snMin * 10;
        b.Nmin = -snMax * 10;
        b.V = V * 10;
        if (c == 2) {
            b.M = std::max(std::abs(f.Mmax), std::abs(f.Mmin)) * 1e4;
            b.Mdebole = std::abs(f.Colonna[0].Mdebole) * 1e4;
        }
        // Its anchors as the bolts of the existing joints: their class's
        // strengths over the knowledge level's FC (the design above, which
        // gives the plate as made, kept them at their class).
        b.FCBulloni = FCBulloni;
        auto piastra = pr::VerificaPiastraBase(b, rec.Piastra().Esterno, fatta.SaldaturaAla, fatta.SaldaturaAnima);
        if (c != 5 || !piastra.Calcolata)
            return piastra;
        // The connection under the step's braces' forces, the gusset's
        // geometry (the braces' elevation) the record's.
        std::vector<int> passo;
        DatiCollegamentoControventi(
            rec, b, rec.Piastra().Esterno,
            [&](int k) {
                const auto& q = f.Controventi[static_cast<std::size_t>(k - 1)];
                return R::TControvento{rec.Controvento(k).Alzo, q.Nmax, q.Nmin, q.V};
            },
            dc, passo);
        dc.FCBulloni = FCBulloni;
        auto collegamento = pr::VerificaCollegamentoControventi(dc, rec.Fazzoletto(), fatti);
        if (!collegamento.Calcolata)
            return collegamento;
        // Every check of both parts; the joint's ratio the larger.
        if (collegamento.Rapporto > piastra.Rapporto)
            piastra.Rapporto = collegamento.Rapporto, piastra.Governante = collegamento.Governante;
        piastra.Verifiche.insert(piastra.Verifiche.end(), collegamento.Verifiche.begin(),
                                 collegamento.Verifiche.end());
        return piastra;
    }
    if (PiastraAnima(c)) {
        if (std::max(std::abs(f.Mmax), std::abs(f.Mmin)) > kMomentoPiastraAnima) {
            v.Messaggio = "Piastra d'anima: la trave porta all'unione un momento, che la piastra non trasmette";
            return v;
        }
        pr::TDatiPiastraAnima a;
        a.Trave = Profilo(rec, false);
        a.fyTrave = rec.Leggi<float>(R::Sigma2) / 10;
        a.fuTrave = Fu(a.fyTrave);
        a.fyPiastra = a.fyTrave, a.fuPiastra = a.fuTrave;
        a.V = std::abs(f.V) * 10;
        a.VFuori = std::abs(f.VFuori) * 10;
        a.N = N * 10;
        if (c == 29 || c == 31) {
            a.tSupporto = rec.Leggi<float>(R::ProfiloTw1);
            a.fySupporto = rec.Leggi<float>(R::Sigma1) / 10;
            a.DueLati = rec.Leggi<uint8_t>(R::EntrambiLati) != 0;
            a.VOpposto = std::abs(f.VOpposto) * 10;
        }
        a.FCBulloni = FCBulloni;
        return pr::VerificaPiastraAnima(a, rec.Leggi<uint8_t>(R::NumBulloni));
    }
    pr::TDatiFlangia d;
    // On the column's face the column is the record's first member, the
    // beam its second.
    d.Trave = Profilo(rec, c == 7);
    d.fy = rec.Leggi<float>(c == 7 ? R::Sigma1 : R::Sigma2) / 10;
    d.fu = Fu(d.fy);
    bool rinforzata = false;
    if (faccia) {
        if (rec.Leggi<int32_t>(R::FirmaColonnaFlangia) != R::VersioneColonnaFlangia) {
            v.Messaggio = kTestaDaRicalcolare;
            return v;
        }
        rinforzata = rec.Leggi<float>(R::IrrigidimentiSpessore) > 0 || rec.Leggi<float>(R::PiattoAnimaSpessore) > 0;
        d.Colonna = Profilo(rec, true);
        d.SullAnima = FlangiaAnima(c);
        d.Contropiastra = FlangiaContropiastra(c);
        d.ColonnaInterrotta = rec.Leggi<uint8_t>(R::ColonnaInterrotta) != 0;
        d.fyColonna = rec.Leggi<float>(R::Sigma1) / 10;
        d.fuColonna = Fu(d.fyColonna);
        d.BetaWColonna = BetaW(d.fyColonna);
        for (std::size_t k = 0; k < 2; ++k) {
            const auto& p = f.Colonna[k];
            auto& q = d.ForzeColonna[k];
            q.N = p.Nmin * 10, q.Nmax = p.Nmax * 10;
            q.M = std::abs(p.M) * 1e4, q.Mdebole = std::abs(p.Mdebole) * 1e4, q.V = std::abs(p.V) * 10;
        }
    }
    d.V = std::abs(f.V) * 10;
    d.VFuori = std::abs(f.VFuori) * 10;
    d.N = N * 10;
    d.FCBulloni = FCBulloni;
    // The extension stands where the design's larger moment pulled: the
    // step's moment of that sense on its rows, of the other on the shear
    // row, whichever is larger now. A design whose two extremes were of
    // one size may stand either way: checked both ways, the worse kept.
    const auto m = Forza(rec, F_M1);
    const int sensoProgetto = VersoEstensione(std::max(m.Massimo, 0.0), std::max(-m.Minimo, 0.0));
    const double su = std::max(f.Mmax, 0.0), giu = std::max(-f.Mmin, 0.0);
    pr::TVerificaUnione peggiore;
    bool primo = true;
    for (const int verso : {1, -1}) {
        if (sensoProgetto != 0 && verso != sensoProgetto)
            continue;
        d.M = (verso > 0 ? su : giu) * 1e4;
        d.Mopposto = (verso > 0 ? giu : su) * 1e4;
        if (faccia)
            std::tie(d.MAltraMax, d.MAltraMin) = MomentoAltraTraveGirato(verso, f.MAltraMax * 1e4, f.MAltraMin * 1e4);
        auto v = pr::VerificaFlangia(d, rec.Leggi<int32_t>(R::Risultato24756), rinforzata);
        // A way that cannot be computed leaves the joint not computed; of
        // two computed ways each check keeps the worse of its two rows.
        if (primo || (peggiore.Calcolata && !v.Calcolata)) {
            peggiore = std::move(v);
        } else if (peggiore.Calcolata && v.Calcolata) {
            auto& a = peggiore.Verifiche;
            const auto& b = v.Verifiche;
            const bool stesse = a.size() == b.size() &&
                                std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                                    return x.Nome == y.Nome;
                                });
            if (!stesse) {
                if (v.Rapporto > peggiore.Rapporto)
                    peggiore = std::move(v);
            } else {
                // A nil resistance under a demand is the worst of all.
                const auto quota = [](const pr::TVerifica& x) {
                    return x.Resistenza > 0 ? x.Sollecitazione / x.Resistenza
                                            : (x.Sollecitazione > 0 ? std::numeric_limits<double>::infinity() : 0.0);
                };
                for (std::size_t k = 0; k < a.size(); ++k)
                    if (quota(b[k]) > quota(a[k]))
                        a[k] = b[k];
                if (v.Rapporto > peggiore.Rapporto)
                    peggiore.Rapporto = v.Rapporto, peggiore.Governante = v.Governante;
            }
        }
        primo = false;
    }
    return peggiore;
}

bool PartiSalvateTM(const TDatiUdfTM& rec, pr::TPartiUnione& p, std::string& resto)
{
    p = {};
    resto.clear();
    const R& r = rec;
    if (!r.Designed() || !Base(r.Caso()))
        return false;
    const auto q = r.Piastra();
    if (!(q.Larghezza > 0 && q.Lunghezza > 0 && q.Esterno > 0) || q.Bulloni.empty())
        return false;
    const double t = q.Esterno;
    p.Piastra("Piastra di base", r.Leggi<float>(R::Sigma1) / 10, t, q.Larghezza, q.Lunghezza);
    const double hef = r.ProfonditaTirafondi();
    p.Bulloni.push_back({q.Diametro,
                         std::min<uint8_t>(r.TipoTirafondi(), 2) == static_cast<uint8_t>(pr::TTipoTirafondi::Uncinato)
                             ? "B450C"
                             : r.ClasseTirafondi(),
                         t, static_cast<int>(q.Bulloni.size()), true,
                         hef > 0 ? hef + pr::LunghezzaBullone(q.Diametro, t) : 0});
    resto = r.Caso() == 5 ? "saldature e collegamento dei controventi" : "saldature";
    return true;
}

TForzePassoUnione ForzePassoUnioneTM(TUdf_Dati& d, const TUdf_Dati_DatiUnioni& u)
{
    return ForzePassoUnioneTM(d, d.Selez, u);
}

TForzePassoUnione ForzePassoUnioneTM(const TUdf_Dati& d, const TUdf_Dati_SelezElementi& Selez,
                                     const TUdf_Dati_DatiUnioni& u)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TForzePassoUnione f;
    const auto& rec = vantor::At(d.UnioniUdf, u.IndUnione).Dati;
    const uint8_t caso = rec.Caso();
    const auto trave = [&](int32_t num) -> const TUdf_Dati_SelezElemento_Asta* {
        for (int i = 1; i <= Selez.Trv.Num; ++i)
            if (num > 0 && Selez.Trv.Elem[i].Num == num)
                return &Selez.Trv.Elem[i];
        return nullptr;
    };
    // Every pairing of a member's extremes, as the design widens the
    // record's with them.
    const auto tutte = [](const TUdf_Dati_SelezElemento_Asta& a) {
        auto misto1 = a.Soll.n, misto2 = a.Soll.p;
        misto1.M12 = a.Soll.p.M12, misto1.T12 = a.Soll.p.T12;
        misto2.M12 = a.Soll.n.M12, misto2.T12 = a.Soll.n.T12;
        return std::array<TUdf_Dati_SollUdf, 4>{a.Soll.n, a.Soll.p, misto1, misto2};
    };
    if (caso == 1 || caso == 2 || caso == 5) {
        // A base: its column's least and greatest axial force, the sizes of
        // its shears (V, VFuori) and moments (Mmax, the weak axis's in the
        // first column's block); a braced one's braces as the design takes
        // them into the record. The members as the step's selection holds
        // them, never the joint model's own.
        const TUdf_Dati_SelezElemento_Asta* col = nullptr;
        for (int i = 1; i <= Selez.Pil.Num && !col; ++i)
            if (u.Pilastri[1].Num > 0 && Selez.Pil.Elem[i].Num == u.Pilastri[1].Num)
                col = &Selez.Pil.Elem[i];
        if (!col) {
            f.V = nan;
            return f;
        }
        if (caso == 5)
            for (int k = 1; k <= 4; ++k) {
                if (!rec.ControventoPresente(k))
                    continue;
                const TUdf_Dati_SelezElemento_Asta* b = nullptr;
                for (int i = 1; i <= Selez.Ctv.Num && !b; ++i)
                    if (u.Ctv[k].Num > 0 && Selez.Ctv.Elem[i].Num == u.Ctv[k].Num)
                        b = &Selez.Ctv.Elem[i];
                if (!b) {
                    // The joint's brace no longer at the node.
                    f.V = nan;
                    return f;
                }
                auto& c = f.Controventi[static_cast<std::size_t>(k - 1)];
                c.Presente = true;
                c.Alzo = b->Alzo;
                c.Nmax = std::max(b->Soll.p.N, b->Soll.n.N), c.Nmin = std::min(b->Soll.p.N, b->Soll.n.N);
                c.V = std::hypot(std::max(std::abs(b->Soll.p.T12), std::abs(b->Soll.n.T12)),
                                 std::max(std::abs(b->Soll.p.T13), std::abs(b->Soll.n.T13)));
            }
        bool primo = true;
        for (const auto& q : tutte(*col)) {
            const auto g = d.ConverteSollecitazioniOLD(*col, q);
            if (primo)
                f.Nmax = f.Nmin = g.SN, primo = false;
            f.Nmax = std::max<double>(f.Nmax, g.SN), f.Nmin = std::min<double>(f.Nmin, g.SN);
            f.V = std::max<double>(f.V, std::abs(g.T1)), f.VFuori = std::max<double>(f.VFuori, std::abs(g.T2));
            f.Mmax = std::max<double>(f.Mmax, std::abs(g.M1));
            f.Colonna[0].Mdebole = std::max<double>(f.Colonna[0].Mdebole, std::abs(g.M2));
        }
        return f;
    }
    const auto* t1 = trave(u.Travi[1].Num);
    if (!t1) {
        // The joint's beam no longer at the node: nothing to check it by.
        f.V = nan;
        return f;
    }
    // Every pairing of a member's extremes, as the design widens the
    // record's with them.
    const auto coppie = [](const TUdf_Dati_SelezElemento_Asta& a) {
        auto misto1 = a.Soll.n, misto2 = a.Soll.p;
        misto1.M12 = a.Soll.p.M12, misto1.T12 = a.Soll.p.T12;
        misto2.M12 = a.Soll.n.M12, misto2.T12 = a.Soll.n.T12;
        return std::array<TUdf_Dati_SollUdf, 4>{a.Soll.n, a.Soll.p, misto1, misto2};
    };
    bool primo = true;
    double V = 0, VFuori = 0;
    for (const auto* t : {t1, trave(u.Travi[2].Num)}) {
        if (!t)
            continue;
        for (const auto& q : coppie(*t)) {
            const auto g = d.ConverteSollecitazioniOLD(*t, q);
            if (primo) {
                f.Mmax = f.Mmin = g.M1, f.Nmax = f.Nmin = g.SN;
                primo = false;
            }
            f.Mmax = std::max<double>(f.Mmax, g.M1), f.Mmin = std::min<double>(f.Mmin, g.M1);
            f.Nmax = std::max<double>(f.Nmax, g.SN), f.Nmin = std::min<double>(f.Nmin, g.SN);
            V = std::max<double>(V, std::abs(g.T1)), VFuori = std::max<double>(VFuori, std::abs(g.T2));
        }
    }
    f.V = V, f.VFuori = VFuori;
    const float opposto = static_cast<float>(vantor::Matematica::RiportaAngoloIn360(t1->Roll + 180));
    const auto sullOpposto = [&](const TUdf_Dati_SelezElemento_Asta& t) {
        return &t != t1 && TUdf_Dati::DiffAngoli(t.Roll, opposto) < 45;
    };
    if (FlangiaColonnaFaccia(caso)) {
        // The columns as the design's record keeps them: from nought, the
        // least and greatest axial force and the moments' and shear's sizes;
        // a third column adds to the second.
        for (int32_t k = 1; k <= Selez.Pil.Num; ++k) {
            auto& c = f.Colonna[k == 1 ? 0 : 1];
            for (const auto& q : coppie(Selez.Pil.Elem[k])) {
                const auto g = d.ConverteSollecitazioniOLD(Selez.Pil.Elem[k], q);
                c.Nmin = std::min<double>(c.Nmin, g.SN), c.Nmax = std::max<double>(c.Nmax, g.SN);
                c.M = std::max<double>(c.M, std::abs(g.M1)), c.Mdebole = std::max<double>(c.Mdebole, std::abs(g.M2));
                c.V = std::max<double>(c.V, std::abs(g.T1));
            }
        }
        for (int i = 1; i <= Selez.Trv.Num; ++i) {
            const auto& t = Selez.Trv.Elem[i];
            if (!sullOpposto(t))
                continue;
            for (const auto& q : {t.Soll.n, t.Soll.p}) {
                const double M = d.ConverteSollecitazioniOLD(t, q).M1;
                f.MAltraMax = std::max(f.MAltraMax, M), f.MAltraMin = std::min(f.MAltraMin, M);
            }
        }
    }
    if ((caso == 29 || caso == 31) && u.Travi[2].Num <= 0) {
        for (int i = 1; i <= Selez.Trv.Num; ++i) {
            const auto& t = Selez.Trv.Elem[i];
            if (!sullOpposto(t))
                continue;
            for (const auto& q : coppie(t))
                f.VOpposto = std::max<double>(f.VOpposto, std::abs(d.ConverteSollecitazioniOLD(t, q).T1));
        }
    }
    return f;
}

checks::TEsitoUnioniNodoPGA VerificaUnioniNodoPGA(TUdf_Dati& d, int32_t nodo, double FCBulloni,
                                                  vantor::TNormativa Norma, double Lamda, double LamdaPrecedente,
                                                  double RapportoPrecedente)
{
    return VerificaUnioniNodoPGA(d, d.Selez, nodo, FCBulloni, Norma, Lamda, LamdaPrecedente, RapportoPrecedente);
}

checks::TEsitoUnioniNodoPGA VerificaUnioniNodoPGA(const TUdf_Dati& d, const TUdf_Dati_SelezElementi& Selez,
                                                  int32_t nodo, double FCBulloni, vantor::TNormativa Norma,
                                                  double Lamda, double LamdaPrecedente, double RapportoPrecedente)
{
    checks::TEsitoUnioniNodoPGA e;
    if (nodo < 1 || nodo > d.NumNodi)
        return e;
    const auto& n = d.Nodo(nodo);
    for (int s = 0; s < NumSlotNodo; ++s) {
        const auto& slot = n.VetUnioni[s];
        if (slot.Ind < 0 || slot.Tipo == UNI_none)
            continue;
        const auto& u = d.Unione(slot.Ind);
        if (!u.Pres)
            continue;
        checks::TUnioneNodoPGA x;
        x.Tipo = DefUnione(u.EnumUnione).CasoProgettista;
        x.Descrizione = TUdf_Dati::DescrizioneUnione(u.EnumUnione);
        if (DefUnione(u.EnumUnione).Famiglia != 1 || u.IndUnione < 0 ||
            static_cast<std::size_t>(u.IndUnione) >= d.UnioniUdf.size()) {
            x.Motivo = "verifica dell'unione esistente ai passi della valutazione non disponibile per questo tipo di "
                       "unione";
        } else {
            const auto v =
                VerificaUnioneTMPasso(vantor::At(d.UnioniUdf, u.IndUnione).Dati, ForzePassoUnioneTM(d, Selez, u), FCBulloni,
                                      Norma);
            x.Calcolata = v.Calcolata;
            x.Rapporto = v.Rapporto;
            x.Governante = v.Governante;
            x.Motivo = v.Messaggio;
        }
        e.Unioni.push_back(std::move(x));
    }
    e.Presenti = !e.Unioni.empty();
    if (e.Calcolata()) {
        std::vector<double> livelli, rapporti;
        if (std::isfinite(LamdaPrecedente) && std::isfinite(RapportoPrecedente) && LamdaPrecedente < Lamda)
            livelli.push_back(LamdaPrecedente), rapporti.push_back(RapportoPrecedente);
        livelli.push_back(Lamda), rapporti.push_back(e.Rapporto());
        e.LamdaCapacita = progettisti::CapacitaUnionePerInterpolazione(livelli, rapporti);
    }
    return e;
}

namespace {

// The joint model of a run's steel nodes as the check reads it: the
// building's sections, nodes and members with the joints' file put into
// it, read by every node of the run and changed by none.
struct TModelloUnioniPGA : checks::TMemoriaUnioniPGA::TContenuto {
    // Null: the project has no joints' file, or it could not be put in.
    std::unique_ptr<TUdf_Dati> Dati;
};

// What the model is built from: the building (the model in memory, which a
// run does not change), the working files' base and the joints' file as it
// is on disk (its size and time, so that a file written again is read
// again). Empty: no joints' file.
std::string ChiaveModelloUnioniPGA(const checks::TRichiestaUnioniNodoPGA& q)
{
    std::error_code ec;
    const auto f = PercorsoFileUnioni(q.Base);
    const auto dim = std::filesystem::file_size(f, ec);
    if (ec)
        return {};
    const auto ora = std::filesystem::last_write_time(f, ec);
    if (ec)
        return {};
    return std::to_string(reinterpret_cast<std::uintptr_t>(q.Modello)) + '|' + q.Base + '|' + std::to_string(dim) +
           '|' + std::to_string(ora.time_since_epoch().count());
}

// The joint model rebuilt from the building, the joints' file put into it.
// The members' envelopes the rebuild reads are those of the caller's
// envelope; the file's members replace them, and each node reads its own
// step's anew (TUdf_Dati::SollecitazioniNodo). The model keeps no envelope
// or calculation of the caller's.
std::shared_ptr<const TModelloUnioniPGA> CostruisciModelloUnioniPGA(const checks::TRichiestaUnioniNodoPGA& q)
{
    auto r = std::make_shared<TModelloUnioniPGA>();
    auto& m = const_cast<nubrel::TInputMovra&>(*q.Modello);
    auto d = std::make_unique<TUdf_Dati>(std::filesystem::path{}, q.Base, &m, q.Calcolo, q.Inviluppo);
    d->TipoInviluppo = q.StatoLimite;
    d->ImportaSezioni();
    d->LeggeArchivio(true);
    if (!CaricaUnioniProgetto(*d))
        return r;
    d->DatiCalcolo = nullptr;
    d->DatiInviluppo = nullptr;
    r->Dati = std::move(d);
    return r;
}

// The run's model when its memory holds one built from what is on disk
// now, else one built here and kept (none kept when the build fails: the
// next node tries again and meets the same error).
std::shared_ptr<const TModelloUnioniPGA> ModelloUnioniPGA(const checks::TRichiestaUnioniNodoPGA& q)
{
    if (!q.Memoria)
        return CostruisciModelloUnioniPGA(q);
    const std::string chiave = ChiaveModelloUnioniPGA(q);
    std::lock_guard<std::mutex> g(q.Memoria->Guardia);
    if (!chiave.empty() && q.Memoria->Contenuto && q.Memoria->Chiave == chiave)
        return std::static_pointer_cast<const TModelloUnioniPGA>(q.Memoria->Contenuto);
    q.Memoria->Contenuto.reset();
    q.Memoria->Chiave.clear();
    auto r = CostruisciModelloUnioniPGA(q);
    if (!chiave.empty()) {
        q.Memoria->Contenuto = r;
        q.Memoria->Chiave = chiave;
    }
    return r;
}

} // namespace

checks::TEsitoUnioniNodoPGA VerificaUnioniAcciaioPGA(const checks::TRichiestaUnioniNodoPGA& q)
{
    checks::TEsitoUnioniNodoPGA e;
    if (!q.Modello || !q.Nodo || q.Base.empty())
        return e;
    std::error_code ec;
    if (!std::filesystem::exists(PercorsoFileUnioni(q.Base), ec))
        return e;
    // Joints a later release designed: unread, the node not checked.
    if (const int32_t v = nubrel::VersioneUnioniPiuRecente(q.Base); v != 0)
        throw checks::ENonVerificabile(nubrel::TestoUnioniPiuRecenti(PercorsoFileUnioni(q.Base), v));
    const auto modello = ModelloUnioniPGA(q);
    if (!modello->Dati)
        return e;
    const TUdf_Dati& d = *modello->Dati;
    const int32_t sef = q.Nodo->IndSef;
    int32_t nodo = 0;
    for (int32_t k = 1; k <= d.NumNodi && nodo == 0; ++k)
        if (sef > 0 && d.Nodo(k).Num_NodoSef == sef)
            nodo = k;
    if (nodo == 0)
        return e;
    // The members' end forces at the node anew from the step's envelope,
    // not those the file kept from the design.
    auto sel = std::make_unique<TUdf_Dati_SelezElementi>();
    d.SollecitazioniNodo(nodo, *sel, q.Inviluppo, q.StatoLimite);
    const auto& m = *q.Modello;
    const auto norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    return VerificaUnioniNodoPGA(d, *sel, nodo, FCBulloniUnione(m, q.Nodo->NumMater()), norma, q.Lamda,
                                 q.LamdaPrecedente, q.RapportoPrecedente);
}

void InstallaVerificaUnioniAcciaioPGA()
{
    checks::ImpostaVerificatoreUnioniAcciaioPGA(VerificaUnioniAcciaioPGA);
    checks::ImpostaUnioniAcciaioFuoriDaiNodi(
        [](nubrel::TInputMovra& m, const std::string& base, std::vector<int32_t> nodi) {
            return UnioniAcciaioFuoriDaiNodi(m, base, std::move(nodi));
        });
}

std::vector<std::string> UnioniAcciaioFuoriDaiNodi(nubrel::TInputMovra& m, const std::filesystem::path& base,
                                                   std::vector<int32_t> nodiSef)
{
    std::vector<std::string> r;
    std::error_code ec;
    if (base.empty() || !std::filesystem::exists(PercorsoFileUnioni(base), ec))
        return r;
    // A later release's file is not read: its steel nodes are already
    // named not checked, with the reason.
    if (nubrel::VersioneUnioniPiuRecente(base) != 0)
        return r;
    TUdf_Dati d({}, base, &m, nullptr, nullptr);
    d.ImportaSezioni();
    d.LeggeArchivio(true);
    if (!CaricaUnioniProgetto(d))
        return r;
    std::sort(nodiSef.begin(), nodiSef.end());
    for (int32_t k = 1; k <= d.NumNodi; ++k) {
        const auto& n = d.Nodo(k);
        if (n.Num_NodoSef > 0 && std::binary_search(nodiSef.begin(), nodiSef.end(), n.Num_NodoSef))
            continue;
        for (const auto& s : n.VetUnioni)
            if (s.Ind >= 0)
                r.push_back("\"" + TUdf_Dati::DescrizioneUnione(d.Unione(s.Ind).EnumUnione) + "\" al nodo " +
                            std::to_string(k) + " delle unioni");
    }
    return r;
}

bool DocumentiUnioneTM(const TDatiUdfTM& rec, const std::filesystem::path& rtf, const std::filesystem::path& disegno,
                       std::vector<std::filesystem::path>& fogli, std::string& motivo)
{
    fogli.clear();
    motivo.clear();
    // Designed again without writing first: a record that does not come
    // out as it was stored would be reported with figures it does not hold.
    TEsitoUnione e;
    if (!RiprogettaUnioneTM(rec, e, motivo))
        return false;
    const bool relazione = !rtf.empty() || vantor::Rtf_DocumentoAperto();
    R r = rec;
    TDocumenti doc;
    doc.Rtf = rtf, doc.Disegno = disegno;
    ProgettaRecord(r, e, &doc);
    fogli = doc.Fogli;
    if (relazione && !doc.Relazione)
        motivo = "impossibile scrivere la relazione dell'unione";
    else if (!disegno.empty() && !doc.ConDisegno)
        motivo = "disegno non disponibile per questo tipo di unione";
    return motivo.empty();
}

bool RiprogettaUnione(const TUdf_Dati& d, const TUdf_Dati_DatiUnioni& u, TEsitoUnione& e, std::string& motivo)
{
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    e = {};
    const uint8_t f = DefUnione(u.EnumUnione).Famiglia;
    const auto indice = [&](std::size_t n) { return u.IndUnione >= 0 && static_cast<std::size_t>(u.IndUnione) < n; };
    if (f == 1 && indice(d.UnioniUdf.size()))
        return RiprogettaUnioneTM(d.UnioniUdf[static_cast<std::size_t>(u.IndUnione)].Dati, e, motivo);
    if (f == 2 && (KindSaldatoDiTesta(u.EnumUnione) || KindSovrapposto(u.EnumUnione)) && indice(d.UnioniUce.size()))
        return RiprogettaUnioneCE(d.UnioniUce[static_cast<std::size_t>(u.IndUnione)].Dati, u.EnumUnione, e, motivo);
    motivo = "nessun progettista per l'unione \"" + TUdf_Dati::DescrizioneUnione(u.EnumUnione) + "\"";
    return false;
}

bool DocumentiUnione(const TUdf_Dati& d, const TUdf_Dati_DatiUnioni& u, const std::filesystem::path& rtf,
                     const std::filesystem::path& disegno, std::vector<std::filesystem::path>& fogli,
                     std::string& motivo)
{
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    fogli.clear();
    const uint8_t f = DefUnione(u.EnumUnione).Famiglia;
    const auto indice = [&](std::size_t n) { return u.IndUnione >= 0 && static_cast<std::size_t>(u.IndUnione) < n; };
    if (f == 1 && indice(d.UnioniUdf.size()))
        return DocumentiUnioneTM(d.UnioniUdf[static_cast<std::size_t>(u.IndUnione)].Dati, rtf, disegno, fogli, motivo);
    if (f == 2 && (KindSaldatoDiTesta(u.EnumUnione) || KindSovrapposto(u.EnumUnione)) && indice(d.UnioniUce.size()))
        return DocumentiUnioneCE(d.UnioniUce[static_cast<std::size_t>(u.IndUnione)].Dati, u.EnumUnione, rtf, disegno,
                                 fogli, motivo);
    motivo = "nessun progettista per l'unione \"" + TUdf_Dati::DescrizioneUnione(u.EnumUnione) + "\"";
    return false;
}

bool SalvaUnioni(const TUdf_Dati& d, const std::filesystem::path& file)
{
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        int32_t v = 0;
        try {
            v = VersioneFileUnioniSu(file);
        } catch (const vantor::EMovra&) {
            v = 0;
        }
        if (v > VersioneFileUnioni) {
            vantor::dialoghi().Messaggio("Il file delle unioni di forza \"" + file.string() +
                                             "\" è stato scritto da una versione più recente del programma (versione " +
                                             std::to_string(v) + "): non viene sovrascritto",
                                         vantor::TTipoMessaggio::Errore);
            return false;
        }
    }
    ScriviFileUnioni(d, file);
    // Saved from the window, on the forces of the model as it is now.
    if (!d.NomeFileTmp.empty())
        std::filesystem::remove(nubrel::FileUnioniDaVerificare(d.NomeFileTmp), ec);
    return true;
}

} // namespace udf
