/*
 * Prints two report chapters on reinforced-concrete columns with a concrete jacket, one for
 * bending with axial force and one for shear. Each public function prints a heading, tests whether
 * the saved check records hold a matching column, and only then prints a legend and a table. The
 * tables read the column file record by record, filter it with the same predicates as that test,
 * and take the jacket's name from the model. Nothing is verified again here: results are read at
 * byte offsets inside the records, converted to the printed units and written out. Both chapters
 * advance the shared table counter and change the shared character size, so the order of calls
 * shapes the document.
 */
#include "report/existing/URelazione_VerificheIncamiciature.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/existing/URelazione_VerifichePGA.h"
#include "report/members/URelazione_Verifiche_Interno.h"

namespace report {

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;
using vantor::Rtf_P0;
using vantor::Rtf_P1;
using PFI = checkdata::TColonnaPreFleSLU;
using TGI = checkdata::TColonnaTaglioSLU;



// The jacket of the column: the strengthening type number (from 1) its
// record keeps, 0 when none.
int CamiciaColonnaInc(const checkdata::TColonna& c)
{
    // Mat_CA is read only for a plain reinforced-concrete column; another material or a composite
    // section counts as having no jacket, so the callers need no material test of their own.
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
        return 0;
    // Zero and negative numbers both become 0, so callers can test for a jacket with a simple
    // comparison against 0.
    const int32_t id = c.Mat_CA.V().Get<int32_t>(checkdata::TColonna_Mat_CA::Id_Cons);
    return id > 0 ? id : 0;
}

// The name of the jacket: a number the model does not hold means the
// records belong to another model.
std::string NomeCamiciaInc(const nubrel::TInputMovra& m, int id, int64_t i)
{
    // The stored number counts from 1. With two types in the model, 1 and 2 are accepted and 3
    // throws. The column index i counts from 0, so the message adds 1 to match the number printed
    // in the tables.
    if (id < 1 || id > m.EditorConsolidamenti.Conta())
        throw vantor::EMovra("Consolidamento " + std::to_string(id) + " del pilastro " + std::to_string(i + 1) +
                             " assente nel modello: rieseguire le verifiche");
    // The list counts from 0, hence the shift: jacket 3 is read as Tipo(2). The range test above
    // must stay ahead of this access.
    return m.EditorConsolidamenti.Tipo(id - 1).get_Testo1();
}

// Decides which columns enter the bending chapter: a jacket must be present and the bending check
// must have been done for the limit state block ls. The heading, the availability test and the
// table rows share this predicate, so a change here moves them together.
bool ColonnaFlessioneInc(const checkdata::TColonna& c, int ls)
{
    return CamiciaColonnaInc(c) > 0 && c.Mat_CA.PreFle(ls).Bool(PFI::Eseguita);
}

// Shear counterpart of ColonnaFlessioneInc, with stricter conditions, so a jacketed column can
// appear in the bending table and be absent from the shear one.
bool ColonnaTaglioInc(const checkdata::TColonna& c, int ls)
{
    // The need for a shear check is one flag for the whole column, while Eseguita below belongs to
    // the single limit state; both must be set. The jacket test comes first, so columns without
    // one are dropped before their shear data is touched.
    if (CamiciaColonnaInc(c) == 0 || !c.Mat_CA.V().Bool(checkdata::TColonna_Mat_CA::Verifica_Taglio_Necessaria))
        return false;
    const auto t = c.Mat_CA.Taglio(ls);
    // A jacket whose ends an FRP wrap or a steel jacket also strengthens has
    // its shear in that chapter.
    return t.Bool(TGI::Eseguita) && !t.Bool(TGI::Frp_Testa) && !t.Bool(TGI::Frp_Piede);
}

// The records hold a jacketed column checked in the set.
bool RecordIncUtilizzabili(const nubrel::TInputMovra& m, int id, int ls, bool taglio)
{
    return RecordCapitoloUtilizzabili(
        m, id, ".Colonne", "dei pilastri",
        "Nessun pilastro con ringrosso in c.a. verificato per questo stato limite: verifica non eseguita.", [&] {
            // This scan applies the row filters of the two tables, chosen by `taglio`, but does
            // not test the storey. The tables add that test, so they can still end up without rows
            // after a positive answer here.
            return QualcheRecordVer<checkdata::TColonna>([&](const auto& c) {
                return taglio ? ColonnaTaglioInc(c, ls) : ColonnaFlessioneInc(c, ls);
            });
        });
}

// A table of the chapter: its group row and titles, at 6 points; closed
// once and the body size restored, also when a record cannot be read.
void ApriTabellaInc(std::optional<TTabellaRel>& tab, int n, const int* w, const int* u, const std::string* gruppo,
                    const std::string* titoli)
{
    // The size is set before the table is built. The table is created inside the caller's
    // optional, so it lives as long as the caller's scope and is destroyed with it when an
    // exception leaves the row loop.
    vantor::StampaCharSize = 6;
    tab.emplace(ColonneGruppiVer(n, w, titoli), StileGruppiVer);
    ImpostaTabellaGruppiVer(*tab, n, u, gruppo);
    tab->Apri();
}

// Explains the columns of the bending table in nearly their printed order. The texts are fixed, so
// a column added, removed or given another unit in TabellaFlessioneInc needs its line changed here
// by hand.
void LegendaFlessioneInc()
{
    // The letter e between the two font codes prints as the strain symbol. The closing code is
    // needed, or the text that follows would stay in the symbol font; Rtf_P1 and Rtf_P0 must be
    // paired in the same way.
    const std::string eps = Rtf_Fs + "e" + Rtf_Ft;
    RigaRVer("Pilastro\t\t: numerazione del pilastro (interna alla relazione di calcolo);");
    RigaRVer("Asta\t\t: numerazione interna dell’asta;");
    RigaRVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaRVer("Filo\t\t: filo fisso dell’asta considerata (numerazione corrispondente con elaborati grafici esecutivi);");
    RigaRVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaRVer("Pos.\t\t: Posizione misurata lungo l’asse dell’asta");
    RigaRVer("Cons\t\t: nome consolidamento applicato alla sezione");
    RigaRVer("Aftot\t\t: area totale di armature presente nella sezione consolidata;");
    RigaRVer("AfRinf\t\t: area totale di armature di rinforzo presente nel consolidamento;");
    RigaRVer("fccd\t\t: Resistenza di calcolo del calcestruzzo;");
    RigaRVer(eps + "ccu\t\t: deformazione ultima del calcestruzzo di calcolo;");
    RigaRVer("CC\t\t: indice della combinazione di carico più gravosa");
    vantor::StampaCr3("");
    RigaRVer("Azioni Sollecitanti:");
    RigaRVer("N" + Rtf_P1 + "Sd" + Rtf_P0 + "\t\t: Sforzo Normale Sollecitante;");
    RigaRVer("M" + Rtf_P1 + "SdXZ" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Z sollecitante di calcolo;");
    RigaRVer("M" + Rtf_P1 + "SdXY" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Y sollecitante di calcolo;");
    vantor::StampaCr3("");
    RigaRVer("Azioni Resistenti:");
    RigaRVer("N" + Rtf_P1 + "Rd" + Rtf_P0 + "\t\t: Sforzo Normale Resistente;");
    RigaRVer("M" + Rtf_P1 + "RdXZ" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Z resistente di calcolo;");
    RigaRVer("M" + Rtf_P1 + "RdXY" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Y resistente di calcolo;");
    vantor::StampaCr3("");
    RigaRVer("C\t\t\t: campo di rottura");
    RigaRVer("S" + Rtf_P0 + "\t\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    RigaRVer("Esito" + Rtf_P0 + "\t\t: Esito della verifica : V = VERIFICATA; NV = NON VERIFICATA;");
    vantor::StampaCr3("");
    // What the resisting moments are (Circolare 2019 C8.7.4.2.1).
    RigaPVer("Le resistenze sono quelle della sezione monolitica comprendente il ringrosso (calcestruzzi "
             "omogeneizzati per area, armature esistenti e di rinforzo), ridotte del 10%.");
    vantor::StampaCr3("");
}

// Writes one group of rows per jacketed column: head, middle section if recorded, foot, each with
// a second row when straight bending was checked in the other direction too. The table is opened
// at the first column that qualifies, so its caption is not printed over nothing.
void TabellaFlessioneInc(int s, int numero, const nubrel::TInputMovra& m)
{
    const int ls = BloccoVerifichePGA(s);
    const std::string eps = Rtf_Fs + "e" + Rtf_Ft;
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
    const int64_t n = checkdata::TColonna::FileSize();
    // One record buffer is reused for the whole file and overwritten by each FileRead, so views
    // and pointers into it must be taken again for each column, as pf and d are below.
    auto c = std::make_unique<checkdata::TColonna>();
    std::optional<TTabellaRel> tabella;
    for (int64_t i = 0; i < n; ++i) {
        c->FileRead(i);
        if (!PianoStampato(c->Piano) || !ColonnaFlessioneInc(*c, ls))
            continue;
        // The name is looked up before the table is opened, so if the first qualifying column has
        // a jacket number unknown to the model, the exception comes before the caption is printed.
        const std::string nome = NomeCamiciaInc(m, CamiciaColonnaInc(*c), i);
        if (!tabella) {
            vantor::StampaCr3("Tabella " + std::to_string(numero) + ".I");
            const int w[21] = {700, 500, 500, 500, 500, 500, 900, 500, 500, 500, 500,
                               450, 650, 650, 650, 650, 650, 650, 400, 650, 500};
            // A 0 marks the last column of a group: here the groups are columns 0-11, 12-14, 15-17
            // and 18-20. The group titles sit at the first index after a 0, so g[12] and g[15]
            // must move with these flags.
            const int u[21] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0};
            std::string g[21];
            g[12] = "Azioni Sollecitanti";
            g[15] = "Azioni Resistenti";
            const std::string t[21] = {"Pilastro",
                                       "Filo",
                                       "Asta",
                                       "Imp.",
                                       "Tipo Sez.",
                                       "Pos.",
                                       "Cons",
                                       "Aftot [cm²]",
                                       "AfRinf [cm²]",
                                       "fccd [MPa]",
                                       eps + "ccu",
                                       "CC",
                                       "N" + Rtf_P1 + "sd" + Rtf_P0 + " [daN]",
                                       "M" + Rtf_P1 + "sdxz" + Rtf_P0 + " [daNm]",
                                       "M" + Rtf_P1 + "sdxy" + Rtf_P0 + " [daNm]",
                                       "N" + Rtf_P1 + "rd" + Rtf_P0 + " [daN]",
                                       "M" + Rtf_P1 + "rdxz" + Rtf_P0 + " [daNm]",
                                       "M" + Rtf_P1 + "rdxy" + Rtf_P0 + " [daNm]",
                                       "C",
                                       "S",
                                       "Esito"};
            ApriTabellaInc(tabella, 21, w, u, g, t);
        }
        const auto pf = c->Mat_CA.PreFle(ls);
        const uint8_t* d = pf.data();
        std::string aste;
        ElencoNumeriAste(c->Aste, m, aste);
        // These five cells identify the column and appear on its first row only; `riga` blanks
        // them after use. Together with the sixteen cells added there they fill the 21 columns, a
        // count that must stay equal to the widths and titles.
        std::vector<TCellaRel> testa = {TCellaRel::Intero(i + 1), TCellaRel::Intero(c->Filo), aste,
                                        NomePianoVer(m, c->Piano), TCellaRel::Intero(c->Tipologia)};
        // Prints one result entry, where `o` is the byte offset of the entry within the record and
        // the numbers given to `f` are offsets within the entry.
        auto riga = [&](const TCellaRel& posizione, std::size_t o) {
            // Adding 0.0 widens the float to double and turns a negative zero into plain zero, so
            // an empty action cannot show a minus sign.
            auto f = [&](std::size_t k) { return FloatRecordVer(d, o + k) + 0.0; };
            const float so = FloatRecordVer(d, o + 24);
            std::vector<TCellaRel> r = testa;
            // A factor that is not a number is no passed check.
            r.insert(r.end(), {posizione, nome, TCellaRel::Numero(f(36)), TCellaRel::Numero(f(68)),
                               TCellaRel::Numero(f(76)), TCellaRel::Numero(f(80), "%1.4f"),
                               TCellaRel::Intero(InteroRecordVer(d, o + 56) + 1), InteroVer(f(0)),
                               InteroVer(f(4) / 100.0), InteroVer(f(8) / 100.0), InteroVer(f(12)),
                               InteroVer(f(16) / 100.0), InteroVer(f(20) / 100.0),
                               TCellaRel::Intero(std::lround(std::isfinite(f(28)) ? f(28) : 0.0)),
                               TCellaRel::Coefficiente(so), TCellaRel::Esito(EsitoCoefficienteRel(so))});
            tabella->Riga(r);
            testa.assign(5, TCellaRel());
        };
        // Record entries: 0 the foot, 1 the governing intermediate section,
        // 2 the head; printed from the head down. The sections and
        // directions the check wrote, as the record says, whatever the
        // preferences say now: an entry it left out holds no result.
        const int ordine[3] = {2, 1, 0};
        const char* posizioni[3] = {"Testa", "Mezzeria", "Piede"};
        for (int k = 0; k < 3; ++k) {
            // Only the middle section can be left out as a whole. Here k and the record entry are
            // both 1, which is why the entry number can be written directly.
            if (k == 1 && !pf.SezioneScritta(PFI::ValResSezTrave, 1))
                continue;
            // Entries are 140 bytes apart: the head, entry 2, starts 280 bytes after the foot. The
            // Y results use the same spacing from their own base.
            const std::size_t e = static_cast<std::size_t>(ordine[k]);
            riga(posizioni[k], PFI::ValResSezTrave + 140 * e);
            // In straight bending the second direction has its own results, printed on a row with
            // a blank position cell because it belongs to the section just above.
            if (c->Mat_CA.FlessioneRetta() && pf.SezioneScritta(PFI::ValResSezTraveY, ordine[k]))
                riga(TCellaRel(), PFI::ValResSezTraveY + 140 * e);
        }
    }
    // When the storey filter left no row, no table exists to be closed, so the body text style is
    // set directly.
    if (tabella)
        tabella->Chiudi();
    else
        ImpostaCarattereTesto();
}

// Explains the shear table in the same hand-kept way as the bending legend; the letter q between
// the font codes prints as the angle symbol.
void LegendaTaglioInc()
{
    const std::string q = Rtf_Fs + "q" + Rtf_Ft;
    RigaRVer("Pilastro\t\t: numerazione interna del pilastro;");
    RigaRVer("Asta\t\t: numerazione interna dell’asta;");
    RigaRVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaRVer("Filo\t\t: filo fisso al quale appartiene l’asta considerata;");
    RigaRVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaRVer("Cons.\t\t: nome consolidamento applicato alla sezione");
    RigaRVer("Blocco\t\t: tratto unico di calcolo nel quale le staffe vengono considerate costanti;");
    RigaRVer("cot(" + q + ")XY\t: cotangente dell’angolo " + q + " di calcolo;");
    RigaRVer("cot(" + q + ")XZ\t: cotangente dell’angolo " + q + " di calcolo;");
    vantor::StampaCr3("");
    RigaRVer("Tagli Sollecitanti:");
    RigaRVer("\tV" + Rtf_P1 + "SdXY" + Rtf_P0 + "\t\t: valore del Taglio X-Y sollecitante di calcolo;");
    RigaRVer("\tV" + Rtf_P1 + "SdXZ" + Rtf_P0 + "\t\t: valore del Taglio X-Z sollecitante di calcolo");
    RigaRVer("Tagli Resistenti:");
    RigaRVer("\tV" + Rtf_P1 + "RdXY" + Rtf_P0 + "\t\t: valore del Taglio X-Y resistente di calcolo;");
    RigaRVer("\tV" + Rtf_P1 + "RdXZ" + Rtf_P0 + "\t\t: valore del Taglio X-Z resistente di calcolo;");
    RigaRVer("Nbr_X\t\t: numero di bracci di cui è composta la staffa di calcolo in direzione X;");
    RigaRVer("Nbr_Y\t\t: numero di bracci di cui è composta la staffa di calcolo in direzione Y;");
    RigaRVer("D" + Rtf_P1 + "Staffe" + Rtf_P0 + "\t\t: interasse tra le staffe di calcolo;");
    RigaRVer("L" + Rtf_P1 + "TR" + Rtf_P0 + "\t\t: lunghezza dei tratti per cui si ha DStaffe;");
    RigaRVer("S" + Rtf_P1 + "XY" + Rtf_P0 + "\t\t: coefficiente di sicurezza relativo a VSdXY");
    RigaRVer("S" + Rtf_P1 + "XZ" + Rtf_P0 + "\t\t: coefficiente di sicurezza relativo a VSdXZ");
    RigaRVer("Esito\t\t: Esito della verifica : V = VERIFICATA; NV = NON VERIFICATA;");
    vantor::StampaCr3("");
    // The check keeps the existing section and its ties in shear: what the
    // table shows, on the safe side.
    RigaPVer("Il taglio resistente è quello della sezione esistente con le sue staffe: il contributo del ringrosso "
             "non è computato (a favore di sicurezza).");
    vantor::StampaCr3("");
}

// Writes one row per stirrup block of each jacketed column that passes the shear filter. Caption,
// lazy opening and closing work as in TabellaFlessioneInc.
void TabellaTaglioInc(int s, int numero, const nubrel::TInputMovra& m)
{
    // Stirrup-block fields (mm, N).
    constexpr std::size_t DStaffe = 0, VsdZ = 8, VsdX = 12, LTratto = 20, VrdZ = 24, VrdX = 28, CoefSicX = 36,
                          CoefSicZ = 40, CotTeta = 178;
    const int ls = BloccoVerifichePGA(s);
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
    const int64_t n = checkdata::TColonna::FileSize();
    auto c = std::make_unique<checkdata::TColonna>();
    std::optional<TTabellaRel> tabella;
    for (int64_t i = 0; i < n; ++i) {
        c->FileRead(i);
        if (!PianoStampato(c->Piano) || !ColonnaTaglioInc(*c, ls))
            continue;
        const std::string nome = NomeCamiciaInc(m, CamiciaColonnaInc(*c), i);
        if (!tabella) {
            vantor::StampaCr3("Tabella " + std::to_string(numero) + ".I");
            const int w[21] = {700, 500, 700, 500, 500, 700, 600, 800, 700, 700, 600,
                               600, 600, 600, 500, 500, 500, 500, 500, 500, 500};
            // Groups here are columns 0-9, 10-11, 12-13 and 14-20, so the two titles belong at
            // g[10] and g[12].
            const int u[21] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0};
            std::string g[21];
            g[10] = "Tagli Sollecitanti";
            g[12] = "Tagli Resistenti";
            const std::string q = Rtf_Fs + "q" + Rtf_Ft;
            const std::string t[21] = {"Pilastro",    "Asta",          "Imp.",          "Filo",
                                       "Tipo Sez.",   "Cons.",         "Blocco",        "AStaffe [cm²]",
                                       "cot " + q + "XY [°]", "cot " + q + "XZ [°]", "Vsdxy [daN]", "Vsdxz [daN]",
                                       "Vrdxy [daN]", "Vrdxz [daN]",   "Nbr_X",         "Nbr_Y",
                                       "DStaffe [cm]", "Ltr [cm]",     "Sxy",           "Sxz",
                                       "Esito"};
            ApriTabellaInc(tabella, 21, w, u, g, t);
        }
        const auto tg = c->Mat_CA.Taglio(ls);
        const auto st = checkdata::TStaffature::Leggi(tg.data() + TGI::Staffe);
        // The block count comes from the file and drives the index into Sect, so it is checked
        // before the loop; a count of 0 or 4 is reported as a range error.
        if (st.NumBlocchi < 1 || st.NumBlocchi > 3)
            vantor::LanciaRangeError(st.NumBlocchi, 1, 3);
        // A stored 0 means passed. The outcome belongs to the whole column at this limit state, so
        // its block rows repeat the same result whatever their own safety factors are.
        const bool passato = tg.B(TGI::EsitoVerificaTaglio) == 0;
        std::string aste;
        ElencoNumeriAste(c->Aste, m, aste);
        // Unlike in the bending table, the jacket name is among the cells shown on the first row
        // only, which makes six leading cells and fifteen added per block.
        std::vector<TCellaRel> testa = {TCellaRel::Intero(i + 1), aste, NomePianoVer(m, c->Piano),
                                        TCellaRel::Intero(c->Filo), TCellaRel::Intero(c->Tipologia), nome};
        for (int k = 1; k <= st.NumBlocchi; ++k) {
            const uint8_t* b = st.Sect[static_cast<std::size_t>(k - 1)].data();
            const TCellaRel cot = TCellaRel::Numero(FloatRecordVer(b, CotTeta));
            std::vector<TCellaRel> r = testa;
            // Lengths in mm and forces in N are divided by 10, areas in mm² by 100: 200 mm prints
            // as 20.0 cm, 25000 N as 2500 daN and 157 mm² as 1.57 cm². X fields go under the XY
            // titles and Z fields under XZ. A direction that was not calculated shows a dash for
            // its resistance, and the single stored cotangent fills both angle columns.
            r.insert(r.end(), {TCellaRel::Intero(k), TCellaRel::Numero(st.AreaStaffa / 100.0), cot, cot,
                               InteroVer(FloatRecordVer(b, VsdX) / 10.0), InteroVer(FloatRecordVer(b, VsdZ) / 10.0),
                               st.CalcoloX ? InteroVer(FloatRecordVer(b, VrdX) / 10.0) : "-",
                               st.CalcoloZ ? InteroVer(FloatRecordVer(b, VrdZ) / 10.0) : "-",
                               TCellaRel::Intero(st.NumBracci), TCellaRel::Intero(st.NumBracciY),
                               TCellaRel::Numero(FloatRecordVer(b, DStaffe) / 10.0, "%1.1f"),
                               InteroVer(FloatRecordVer(b, LTratto) / 10.0),
                               TCellaRel::Coefficiente(FloatRecordVer(b, CoefSicX)),
                               TCellaRel::Coefficiente(FloatRecordVer(b, CoefSicZ)),
                               TCellaRel::Esito(EsitoFlagRel(passato))});
            tabella->Riga(r);
            testa.assign(6, TCellaRel());
        }
    }
    if (tabella)
        tabella->Chiudi();
    else
        ImpostaCarattereTesto();
}

} // namespace

// Prints the bending chapter for check set `s`. The heading comes before the records are tested,
// so a chapter that cannot be filled still appears with its title.
void StampaFlessionePilastriRingrossiCA(int s, const nubrel::TInputMovra& m)
{
    // The heading says the bending the check did, as the records hold it.
    const int ls = BloccoVerifichePGA(s);
    // Only columns accepted by this chapter's own filter are passed to the decision, so columns
    // without a jacket do not influence the wording of the heading.
    const bool retta = FlessioneRettaPilastriVer([&](const checkdata::TColonna& c) { return ColonnaFlessioneInc(c, ls); });
    StampaTitoloParagrafoNumerato(6, std::string(retta ? " Verifica Flessioni Composte Rette Pilastri con Ringrossi in CA"
                                                       : " Verifica Flessione Composta Deviata Pilastri con Ringrossi in CA") +
                                         SuffissoVerifichePGA(m, s, false));
    // Sets 0 and 8 have their own identifiers and the remaining values of `s` share the last one;
    // the shear chapter follows the same scheme with different numbers.
    const int id = s == 0 ? 1290 : s == 8 ? 1294 : 2025;
    // A chapter without records says so and takes no table number.
    if (RecordIncUtilizzabili(m, id, BloccoVerifichePGA(s), false)) {
        LegendaFlessioneInc();
        // The counter is advanced before the call, so the table receives the new number and a
        // following table continues from it.
        TabellaFlessioneInc(s, ++NumeroTabella, m);
    }
    RigaVuota(2);
}

// Prints the shear chapter in the same sequence as the bending one. Its heading is fixed, since it
// does not depend on the kind of bending checked, and the final `true` in the test selects the
// shear filter.
void StampaTaglioPilastriRingrossiCA(int s, const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(6, " Verifica Taglio Pilastri con Ringrossi in CA" + SuffissoVerifichePGA(m, s, true));
    const int id = s == 0 ? 1291 : s == 8 ? 1295 : 2033;
    if (RecordIncUtilizzabili(m, id, BloccoVerifichePGA(s), true)) {
        LegendaTaglioInc();
        TabellaTaglioInc(s, ++NumeroTabella, m);
    }
    RigaVuota(2);
}

} // namespace report
