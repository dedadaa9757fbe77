#include "report/existing/URelazione_VerifichePGA.h"
#include "report/existing/URelazione_VerificheIncamiciature.h"
#include "report/results/URelazione_RisultatiPGA.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "checkdata/records/UPassiNodiAcciaio.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/UCapitoloRecord.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_VerificheAcciaioLegno.h"
#include "report/members/URelazione_VerifichePilastri.h"
#include "report/members/URelazione_VerificheTravi.h"
#include "report/members/URelazione_Verifiche_Interno.h"
#include "report/walls/URelazione_VerifichePareti.h"
#include "report/walls/URelazione_VerifichePiastre.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace report {

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;
using vantor::Rtf_P0;
using vantor::Rtf_P1;

int TipoInterventoPGA(const nubrel::TInputMovra& m)
{
    return static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento);
}

// A safety factor as the assessment tables print it: "-" where the check
// found no demand (stored as 100000) or never computed it.
std::string CoeffPGA(float s)
{
    if (std::isnan(s) || s > 10000.0f)
        return "-";
    return FormatoRel("%1.2f", s + 0.0);
}

// The legend lines the columns' chord-rotation tables share.
void LegendaCordaPilastriPGA()
{
    RigaPVer("Pilastro\t\t: numerazione interna del pilastro;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Filo\t\t: filo fisso al quale appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaPVer("Num. Sez.\t: sezione di verifica;");
    RigaPVer("Num. CC\t: numero della combinazione di carico;");
    RigaPVer("Nsd\t\t: Sforzo Normale Sollecitante;");
    RigaPVer("Msd\t\t: Momento Flettente;");
}

// The identity cells 0 to 4 of a column's first row: record, members,
// storey, grid line, section type.
void CelleIdentitaPilastroPGA(std::span<std::string> celle, const checkdata::TColonna& c, int64_t i,
                              const nubrel::TInputMovra& m)
{
    std::string aste;
    ElencoNumeriAste(c.Aste, m, aste);
    celle[0] = FormatoRel("%d", static_cast<int>(i + 1));
    celle[1] = aste;
    celle[2] = NomePianoVer(m, c.Piano);
    celle[3] = FormatoRel("%d", c.Filo);
    celle[4] = FormatoRel("%d", c.Tipologia);
}

// The identity cells 0 to 4 of a span's first row: record, members,
// storey, grid lines, section type.
void CelleIdentitaCampataPGA(std::span<std::string> celle, const checkdata::TCampata& c, int64_t i,
                              const nubrel::TInputMovra& m)
{
    std::string aste;
    ElencoNumeriAste(c.Aste, m, aste);
    celle[0] = FormatoRel("%d", static_cast<int>(i + 1));
    celle[1] = aste;
    celle[2] = NomePianoVer(m, c.Piano);
    celle[3] = FormatoRel("%d-%d", c.Ni, c.Nf);
    celle[4] = FormatoRel("%d", c.Tipologia);
}

// The storey column ("Imp.") no narrower than the longest word of the
// names of the storeys its members can stand on (from `primo`: 0 with the
// foundation, whose beams the spans' tables hold; 1 for the columns and
// their joints): a table wider than the page is narrowed to it, and
// "Fondazione" fell under the cell's margins in the widest and was split.
std::vector<TColonnaRel> ConImpalcatoPGA(std::vector<TColonnaRel> c, const nubrel::TInputMovra& m, int primo)
{
    std::vector<std::string> nomi;
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    for (int p = primo; p <= std::min<int>(d.NumPiani, nubrel::MaxPiani); ++p)
        nomi.push_back(NomePianoVer(m, p));
    const int parola = LarghezzaParolaPiuLungaRel(nomi);
    for (auto& x : c)
        if (x.Titolo == "Imp.")
            x.Minima = parola;
    return c;
}

// Stirrup-block fields (mm, N) shared by the column and beam tables.
namespace blocco {
constexpr std::size_t DStaffe = 0, VsdZ = 8, VsdX = 12, ASag = 16, LTratto = 20, VrdZ = 24, VrdX = 28, CoefSicX = 36,
                      CoefSicZ = 40, CotTeta = 178;
// The same of the check in cyclic conditions.
constexpr std::size_t VsdZ_Ciclico = 78, VsdX_Ciclico = 82, VrdZ_Ciclico = 86, VrdX_Ciclico = 90,
                      CoefSicZ_Ciclico = 94, CoefSicX_Ciclico = 98;
// The acting and resisting shears and the ratios a shear table prints:
// those of the ultimate check, or those of the check on the seismic
// combinations alone in cyclic conditions.
struct TCampiTaglio {
    std::size_t VsdZ, VsdX, VrdZ, VrdX, CoefSicZ, CoefSicX;
};
constexpr TCampiTaglio CampiUltimi{VsdZ, VsdX, VrdZ, VrdX, CoefSicZ, CoefSicX};
constexpr TCampiTaglio CampiCiclici{VsdZ_Ciclico,  VsdX_Ciclico,     VrdZ_Ciclico,
                                    VrdX_Ciclico,  CoefSicZ_Ciclico, CoefSicX_Ciclico};
} // namespace blocco

// The cyclic shear check ran on a shear block: the run stores its least
// ratio there (0 when the check did not run on the member).
template <class TBlocco>
bool TaglioCiclicoEseguitoPGA(const TBlocco& t)
{
    const float k = t.template Get<float>(TBlocco::CoefSicTaglio_Sis);
    return t.Bool(TBlocco::Eseguita) && (k > 0.0f || std::isnan(k));
}

// The records of `suffisso` must belong to the model as it is and hold the
// check of the set in at least one element; otherwise the chapter's one
// line says why.
bool RecordPGAUtilizzabili(const nubrel::TInputMovra& m, int id, const std::string& suffisso,
                           const std::string& elementi, int s, bool colonne, bool taglio)
{
    const int ls = BloccoVerifichePGA(s);
    return RecordCapitoloUtilizzabili(
        m, id, suffisso, elementi,
        "Nessun elemento " + std::string(colonne ? "dei pilastri" : "delle travi") +
            " verificato per questo stato limite: verifica non eseguita.",
        [&] {
            if (colonne)
                return QualcheRecordVer<checkdata::TColonna>([&](const auto& c) {
                    return c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp &&
                           (taglio ? c.Mat_CA.Taglio(ls).Bool(checkdata::TColonnaTaglioSLU::Eseguita)
                                   : c.Mat_CA.PreFle(ls).Bool(checkdata::TColonnaPreFleSLU::Eseguita));
                });
            return QualcheRecordVer<checkdata::TCampata>([&](const auto& c) {
                return c.Mater == checkdata::MatCA && !c.ePremoTbs() &&
                       (taglio ? c.Mat_CA.Taglio(ls).Bool(checkdata::TCampataTaglioSLU::Eseguita)
                               : c.Mat_CA.PreFle(ls).Bool(checkdata::TCampataPreFleSLU::Eseguita));
            });
        });
}


// The cyclic shear chapters (the SLV or DS set only): the records must
// belong to the model as it is and some plain member of the family must
// hold the cyclic check, otherwise the chapter's one line says why.
bool RecordTaglioCiclicoPGAUtilizzabili(const nubrel::TInputMovra& m, int id, bool colonne)
{
    return RecordCapitoloUtilizzabili(
        m, id, colonne ? ".Colonne" : ".Campate",
        colonne ? "a taglio in condizioni cicliche dei pilastri" : "a taglio in condizioni cicliche delle travi",
        colonne ? "Nessun pilastro verificato a taglio in condizioni cicliche (solo combinazioni sismiche): verifica "
                  "non eseguita."
                : "Nessuna trave verificata a taglio in condizioni cicliche (solo combinazioni sismiche): verifica "
                  "non eseguita.",
        [&] {
            if (colonne)
                return QualcheRecordVer<checkdata::TColonna>([](const auto& c) {
                    return c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp &&
                           TaglioCiclicoEseguitoPGA(c.Mat_CA.Taglio(0));
                });
            return QualcheRecordVer<checkdata::TCampata>([](const auto& c) {
                return c.Mater == checkdata::MatCA && FormaTipologia(c.Forma) != TFormaTipologia::Fondazione &&
                       !c.ePremoTbs() && TaglioCiclicoEseguitoPGA(c.Mat_CA.Taglio(0));
            });
        });
}

// A column's bending results are reported here only when its section
// carries no strengthening (those columns have chapters of their own).
bool ColonnaSenzaRinforzo(const checkdata::TColonna& c)
{
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
        return false;
    return c.Mat_CA.V().Get<int32_t>(checkdata::TColonna_Mat_CA::Id_Cons) <= 0;
}

// The PGA suffix of the check headings of an assessment by capacity PGA.
std::string ValorePGA(const nubrel::TInputMovra& m, int k)
{
    return FormatoRel("%1.4f", PGACapacitaRelazione(m, k));
}

} // namespace

void StampaTitoloVerificheAstePGA(int s, const nubrel::TInputMovra& m)
{
    vantor::IncrementaParagrafo(3);
    const std::string n = vantor::GeneraIndiceParagrafo();
    const char* t = CodiceNormaVer(m) == vantor::TNormativa::Eurocodici ? " Verifiche Aste DS."
                    : s == 0               ? " Verifiche Aste SLV."
                    : s == 8               ? " Verifiche Aste SLC."
                    : s == 1               ? " Verifiche Aste SLD Res."
                                           : nullptr;
    if (t)
        StampaTitoloParagrafo(n + t);
}

// --- column bending ----------------------------------------------------------

void StampaTabellaFlessionePilastriPGA(int s, const nubrel::TInputMovra& m)
{
    using P = checkdata::TColonnaPreFleSLU;
    const int ls = BloccoVerifichePGA(s);
    CapitoloRecordRel<checkdata::TColonna>([&](checkdata::TColonna& c, int64_t i, TTabellaCapitoloRel& tc) {
        if (!PianoStampato(c.Piano) || !ColonnaSenzaRinforzo(c))
            return;
        const auto pf = c.Mat_CA.PreFle(ls);
        if (!pf.Bool(P::Eseguita))
            return;
        // A section with longitudinal strengthening and confinement
        // belongs to the chapter of the strengthened columns.
        const auto testa = c.Mat_CA.PreFle(0);
        const float rinf = testa.Get<float>(P::ValResSezTrave + 140 * 2 + 64);
        const long conf = std::lround(testa.Get<float>(P::ValResSezTrave + 140 * 2 + 72));
        if ((rinf > 0.0f || std::isnan(rinf)) && (conf & 0xFF) != 0)
            return;
        if (!tc.tabella) {
            ImpostaCarattereTabelle();
            const int w[15] = {700, 500, 500, 500, 500, 800, 550, 800, 800, 800, 800, 800, 800, 650, 500};
            const int u[15] = {1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0};
            std::string g[15];
            g[7] = "Azioni Sollecitanti";
            g[10] = "Azioni Resistenti";
            const std::string t[15] = {"Pilastro",     "Filo",         "Asta",      "Imp.",         "Tipo Sez.",
                                       "Posizione",    "Asn [cm²]",    "Nsd [daN]", "Msdxz [daNm]", "Msdxy [daNm]",
                                       "Nrd [daN]",    "Mrdxz [daNm]", "Mrdxy [daNm]", "S",         "Esito"};
            tc.tabella.emplace(ConImpalcatoPGA(ColonneGruppiVer(15, w, t), m, 1), StileGruppiVer);
            ImpostaTabellaGruppiVer(*tc.tabella, 15, u, g);
            tc.tabella->Apri();
        }
        // Record entries: 0 the foot, 1 the governing intermediate
        // section, 2 the head; printed from the head down. The sections
        // and directions the check wrote, whatever the preferences say now:
        // one it left out holds no result, not a failed section.
        const int ordine[3] = {2, 1, 0};
        const char* posizioni[3] = {"Testa", "Mezzeria", "Piede"};
        const bool mezzeria = pf.SezioneScritta(P::ValResSezTrave, 1);
        auto retta = [&](int e) {
            return FormaTipologia(c.Forma) == TFormaTipologia::Rettangolare && c.Mat_CA.FlessioneRetta() &&
                   pf.SezioneScritta(P::ValResSezTraveY, e);
        };
        bool passato = true;
        for (int k = 0; k < 3; ++k) {
            if (k == 1 && !mezzeria)
                continue;
            const std::size_t e = static_cast<std::size_t>(ordine[k]);
            passato = passato && CoeffSoddisfatto(pf.Get<float>(P::ValResSezTrave + 140 * e + 24));
            if (retta(ordine[k]))
                passato = passato && CoeffSoddisfatto(pf.Get<float>(P::ValResSezTraveY + 140 * e + 24));
        }
        if (FiltroEsitoElemento(passato)) {
            std::string aste;
            ElencoNumeriAste(c.Aste, m, aste);
            tc.celle[0] = FormatoRel("%d", static_cast<int>(i + 1));
            tc.celle[1] = FormatoRel("%d", c.Filo);
            tc.celle[2] = aste;
            tc.celle[3] = NomePianoVer(m, c.Piano);
            tc.celle[4] = FormatoRel("%d", c.Tipologia);
            auto riga = [&](std::size_t o) {
                tc.celle[6] = FormatoRel("%1.1f", pf.Get<float>(o + 36) + 0.0);
                tc.celle[7] = InteroVer(pf.Get<float>(o + 0));
                tc.celle[8] = InteroVer(pf.Get<float>(o + 4) / 100.0);
                tc.celle[9] = InteroVer(pf.Get<float>(o + 8) / 100.0);
                tc.celle[10] = InteroVer(pf.Get<float>(o + 12));
                tc.celle[11] = InteroVer(pf.Get<float>(o + 16) / 100.0);
                tc.celle[12] = InteroVer(pf.Get<float>(o + 20) / 100.0);
                const float so = pf.Get<float>(o + 24);
                tc.celle[13] = CoeffPGA(so);
                tc.celle[14] = TestoEsitoRel(EsitoCoefficienteRel(so));
                tc.Riga();
                tc.SvuotaCelle(0, 5);
            };
            for (int k = 0; k < 3; ++k) {
                if (k == 1 && !mezzeria)
                    continue;
                const std::size_t e = static_cast<std::size_t>(ordine[k]);
                tc.celle[5] = posizioni[k];
                riga(P::ValResSezTrave + 140 * e);
                if (retta(ordine[k]))
                    riga(P::ValResSezTraveY + 140 * e);
            }
        }
        tc.SvuotaCelle(0, 14);
    });
}

// The main report of a document list: the chapter refers to the listing's
// table, whose number it has taken; nothing is read. False when the table
// goes into this document.
static bool RimandoTabellaPGA(int n)
{
    if (StampaTabulati)
        return false;
    vantor::StampaCr3("Vedi tabella " + std::to_string(n) + ".I");
    RigaVuota(2);
    return true;
}

void StampaVerificheFlessionePilastriPGA(int s, const nubrel::TInputMovra& m)
{
    const std::string base =
        CodiceNormaVer(m) == vantor::TNormativa::Eurocodici ? " Verifiche SLU - Flessione Composta Deviata" : " Verifica Flessione Composta Deviata";
    StampaTitoloParagrafoNumerato(6, base + SuffissoVerifichePGA(m, s, false));
    const int id = s == 0 ? 109 : s == 8 ? 1022 : 2022;
    if (!RecordPGAUtilizzabili(m, id, ".Colonne", "dei pilastri", s, true, false))
        return;
    const int n = ++NumeroTabella;
    // The listing holds the table: the main report of a document list
    // refers to it.
    if (RimandoTabellaPGA(n))
        return;
    LegendaFlessionePilastriVer(m);
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    StampaTabellaFlessionePilastriPGA(s, m);
    RigaVuota(2);
}

// --- column shear ------------------------------------------------------------

namespace {

// The shear table of the plain columns of a set: the ultimate check's block
// values, or (`ciclico`) those of the check on the seismic combinations
// alone in cyclic conditions (Circolare 2019 C8.7.2.3.5) with its own
// outcome. A column whose cyclic check did not run has no row there: its
// block values are not results.
void TabellaTaglioPilastriPGA(int s, const nubrel::TInputMovra& m, bool ciclico)
{
    using T = checkdata::TColonnaTaglioSLU;
    const auto& o = ciclico ? blocco::CampiCiclici : blocco::CampiUltimi;
    const int ls = BloccoVerifichePGA(s);
    CapitoloRecordRel<checkdata::TColonna>([&](checkdata::TColonna& c, int64_t i, TTabellaCapitoloRel& tc) {
        if (!PianoStampato(c.Piano) || !ColonnaSenzaRinforzo(c))
            return;
        if (!c.Mat_CA.V().Bool(checkdata::TColonna_Mat_CA::Verifica_Taglio_Necessaria))
            return;
        const auto t = c.Mat_CA.Taglio(ls);
        if (!t.Bool(T::Eseguita) || (ciclico && !TaglioCiclicoEseguitoPGA(t)))
            return;
        // FRP, jackets and straps have chapters of their own.
        if (t.Bool(T::Cam_Testa) || t.Bool(T::Cam_Piede) || t.Bool(T::Frp_Testa) || t.Bool(T::Frp_Piede))
            return;
        // A cyclic ratio that is not a number never reads as satisfied.
        const bool passato = t.B(ciclico ? T::EsitoVerificaTaglio_Sis : T::EsitoVerificaTaglio) == 0 &&
                             !(ciclico && std::isnan(t.Get<float>(T::CoefSicTaglio_Sis)));
        if (!FiltroEsitoElemento(passato))
            return;
        if (!tc.tabella) {
            vantor::StampaCharSize = 6;
            const int w[19] = {700, 500, 700, 500, 500, 600, 800, 1000, 1000, 750,
                               750, 850, 850, 500, 500, 500, 500, 500, 500};
            const int u[19] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0};
            std::string g[19];
            g[9] = "Tagli Sollecitanti";
            g[11] = "Tagli Resistenti";
            const std::string q = Rtf_Fs + "q" + Rtf_Ft;
            const std::string tt[19] = {"Pilastro",    "Asta",        "Imp.",         "Filo",
                                        "Tipo Sez.",   "Blocco",      "AStaffe [cm²]", "cot " + q + "XY [°]",
                                        "cot " + q + "XZ [°]", "Vsdxy [daN]", "Vsdxz [daN]", "Vrdxy [daN]",
                                        "Vrdxz [daN]", "Nbr",         "DStaffe [cm]", "Ltr [cm]",
                                        "Sxy",         "Sxz",         "Esito"};
            tc.tabella.emplace(ConImpalcatoPGA(ColonneGruppiVer(19, w, tt), m, 1), StileGruppiVer);
            ImpostaTabellaGruppiVer(*tc.tabella, 19, u, g);
            tc.tabella->Apri();
        }
        const auto st = checkdata::TStaffature::Leggi(t.data() + T::Staffe);
        CelleIdentitaPilastroPGA(tc.celle, c, i, m);
        if (st.NumBlocchi > 3)
            vantor::LanciaRangeError(st.NumBlocchi, 0, 3);
        for (int k = 1; k <= st.NumBlocchi; ++k) {
            const uint8_t* b = st.Sect[static_cast<std::size_t>(k - 1)].data();
            namespace B = blocco;
            tc.celle[5] = FormatoRel("%d", k);
            tc.celle[6] = FormatoRel("%1.2f", st.AreaStaffa / 100.0);
            tc.celle[7] = FormatoRel("%1.2f", FloatRecordVer(b, B::CotTeta) + 0.0);
            tc.celle[8] = tc.celle[7];
            tc.celle[9] = InteroVer(FloatRecordVer(b, o.VsdX) / 10.0);
            tc.celle[10] = InteroVer(FloatRecordVer(b, o.VsdZ) / 10.0);
            tc.celle[11] = st.CalcoloX ? InteroVer(FloatRecordVer(b, o.VrdX) / 10.0) : "-";
            tc.celle[12] = st.CalcoloZ ? InteroVer(FloatRecordVer(b, o.VrdZ) / 10.0) : "-";
            tc.celle[13] = "2";
            tc.celle[14] = FormatoRel("%1.2f", FloatRecordVer(b, B::DStaffe) / 10.0);
            tc.celle[15] = FormatoRel("%1.2f", FloatRecordVer(b, B::LTratto) / 10.0);
            tc.celle[16] = CoeffPGA(FloatRecordVer(b, o.CoefSicX));
            tc.celle[17] = CoeffPGA(FloatRecordVer(b, o.CoefSicZ));
            tc.celle[18] = TestoEsitoRel(EsitoFlagRel(passato));
            tc.Riga();
            tc.SvuotaCelle(0, 4);
        }
        tc.SvuotaCelle(0, 18);
    });
    RigaVuota(2);
}

} // namespace

void StampaTabellaTaglioPilastri(int s, const nubrel::TInputMovra& m) { TabellaTaglioPilastriPGA(s, m, false); }

void StampaTabellaTaglioCicliciPilastri(int s, const nubrel::TInputMovra& m) { TabellaTaglioPilastriPGA(s, m, true); }

void StampaVerificheTaglioPilastriPGA(int s, const nubrel::TInputMovra& m)
{
    const std::string base = CodiceNormaVer(m) == vantor::TNormativa::Eurocodici ? " Verifiche SLU - Taglio" : " Verifiche Taglio";
    StampaTitoloParagrafoNumerato(6, base + SuffissoVerifichePGA(m, s, true));
    const int id = s == 0 ? 110 : s == 8 ? 1024 : 2029;
    if (!RecordPGAUtilizzabili(m, id, ".Colonne", "dei pilastri", s, true, true))
        return;
    const int n = ++NumeroTabella;
    // The listing holds the table: the main report of a document list
    // refers to it.
    if (RimandoTabellaPGA(n))
        return;
    LegendaTaglioPilastri();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    StampaTabellaTaglioPilastri(s, m);
}

void StampaVerificheTaglioCiclicoPilastriPGA(int s, const nubrel::TInputMovra& m)
{
    const std::string base = CodiceNormaVer(m) == vantor::TNormativa::Eurocodici ? " Verifiche SLU - Taglio" : " Verifiche Taglio";
    StampaTitoloParagrafoNumerato(6, base + " in condizioni cicliche" + SuffissoVerifichePGA(m, s, true));
    if (!RecordTaglioCiclicoPGAUtilizzabili(m, 2075, true))
        return;
    const int n = ++NumeroTabella;
    // The listing holds the table: the main report of a document list
    // refers to it.
    if (RimandoTabellaPGA(n))
        return;
    LegendaTaglioPilastri(true);
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    StampaTabellaTaglioCicliciPilastri(s, m);
}

// --- beams -------------------------------------------------------------------

namespace {

bool CampataDellaFamigliaPGA(const checkdata::TCampata& c, int fondazione)
{
    if (c.Mater != checkdata::MatCA || c.eSer() || c.ePremoTbs())
        return false;
    if ((fondazione == 1) != (FormaTipologia(c.Forma) == TFormaTipologia::Fondazione))
        return false;
    const auto v = c.Mat_CA.V();
    return v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_All) < 1 &&
           v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_Res) < 1;
}

} // namespace

void StampaTabellaFlessioneTravi(int s, int fondazione, const nubrel::TInputMovra& m)
{
    using P = checkdata::TCampataPreFleSLU;
    using T = checkdata::TCampataTaglioSLU;
    const bool m12 = checkdata::PreferenzeVerifiche().Slu.TraveCA.ConsideraM12;
    const int ls = BloccoVerifichePGA(s);
    RigaPVer("Camp\t\t: campata alla quale appartengono le aste riportate;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaPVer("X\t\t: distanza dal nodo iniziale misurata lungo l’asse dell’asta");
    RigaRVer("A" + Rtf_P1 + "sup" + Rtf_P0 + "\t\t: valore dell’area di armatura presente all’estradosso;");
    RigaRVer("A" + Rtf_P1 + "inf" + Rtf_P0 + "\t\t: valore dell’area di armatura presente all’intradosso;");
    RigaRVer("A" + Rtf_P1 + "fl" + Rtf_P0 + "\t\t\t: valore dell’area di armatura presente nella sezione;");
    RigaRVer("CC\t\t: numero della combinazione di carico;");
    RigaRVer("Azioni Sollecitanti:");
    RigaRVer("\tN" + Rtf_P1 + "Sd" + Rtf_P0 + "\t\t: Sforzo Normale Sollecitante;");
    RigaRVer("\tM" + Rtf_P1 + "SdXZ" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Z sollecitante di calcolo;");
    RigaRVer("\tM" + Rtf_P1 + "SdXY" + Rtf_P0 + "\t: valore del Momento Flettente X-Y sollecitante di calcolo;");
    RigaRVer("Azioni Resistenti:");
    RigaRVer("\tN" + Rtf_P1 + "Rd" + Rtf_P0 + "\t\t: Sforzo Normale Resistente;");
    RigaRVer("\tM" + Rtf_P1 + "RdXZ" + Rtf_P0 + "\t: valore del Momento Flettente X-Z resistente di calcolo;");
    RigaRVer("\tM" + Rtf_P1 + "RdXY" + Rtf_P0 + "\t: valore del Momento Flettente X-Y resistente di calcolo;");
    RigaVuota();
    RigaPVer("S\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    LegendaEsitoRel();
    RigaVuota();
    CapitoloRecordRel<checkdata::TCampata>([&](checkdata::TCampata& c, int64_t i, TTabellaCapitoloRel& tc) {
        if (!PianoStampato(c.Piano) || !CampataDellaFamigliaPGA(c, fondazione))
            return;
        if (c.Mat_CA.Taglio(0).Get<int32_t>(T::Cam_Id) >= 1)
            return;
        const auto pf = c.Mat_CA.PreFle(ls);
        if (!pf.Bool(P::Eseguita))
            return;
        bool rinforzata = false, passato = true;
        for (std::size_t r = 0; r < 3; ++r) {
            const float rl = pf.Get<float>(P::ValResSezTrave + 140 * r + 64);
            rinforzata = rinforzata || rl != 0.0f || std::isnan(rl);
            passato = passato && CoeffSoddisfatto(pf.Get<float>(P::ValResSezTrave + 140 * r + 24));
        }
        if (rinforzata || !FiltroEsitoElemento(passato))
            return;
        if (!tc.tabella) {
            vantor::StampaCr3("Tabella " + std::to_string(NumeroTabella) + ".I");
            vantor::StampaCharSize = 6;
            const int w[18] = {650, 500, 700, 600, 500, 700, 500, 500, 600, 500, 750, 790, 790, 800, 800, 800, 600, 500};
            const int u[18] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1};
            std::string g[18];
            g[10] = "Azioni Sollecitanti";
            g[13] = "Azioni Resistenti";
            const std::string t[18] = {"Camp", "Asta", "Imp.", "Fili", "Tipo Sez.", "X [cm]",
                                       "A" + Rtf_P1 + "sup" + Rtf_P0 + " [cm²]",
                                       "A" + Rtf_P1 + "inf" + Rtf_P0 + " [cm²]",
                                       "A" + Rtf_P1 + "fl" + Rtf_P0 + " [cm²]", "CC",
                                       "N" + Rtf_P1 + "sd" + Rtf_P0 + " [daN]",
                                       "M" + Rtf_P1 + "sdxz" + Rtf_P0 + " [daNm]",
                                       "M" + Rtf_P1 + "sdxy" + Rtf_P0 + " [daNm]",
                                       "N" + Rtf_P1 + "rd" + Rtf_P0 + " [daN]",
                                       "M" + Rtf_P1 + "rdxz" + Rtf_P0 + " [daNm]",
                                       "M" + Rtf_P1 + "rdxy" + Rtf_P0 + " [daNm]", "S", "Esito"};
            tc.tabella.emplace(ConImpalcatoPGA(ColonneGruppiVer(18, w, t), m, 0), StileGruppiVer);
            ImpostaTabellaGruppiVer(*tc.tabella, 18, u, g);
            tc.tabella->Apri();
        }
        CelleIdentitaCampataPGA(tc.celle, c, i, m);
        for (std::size_t r = 0; r < 3; ++r) {
            const std::size_t o = P::ValResSezTrave + 140 * r;
            tc.celle[5] = FormatoRel("%1.2f", pf.Get<float>(P::Xpos + 4 * r) + 0.0);
            tc.celle[6] = FormatoRel("%1.2f", pf.Get<float>(o + 44) + 0.0);
            tc.celle[7] = FormatoRel("%1.2f", pf.Get<float>(o + 40) + 0.0);
            tc.celle[8] = FormatoRel("%1.2f", pf.Get<float>(o + 36) + 0.0);
            tc.celle[9] = FormatoRel("%d", pf.Get<int32_t>(o + 56));
            const float nsd = pf.Get<float>(o), msd = pf.Get<float>(o + 4) / 100.0f;
            tc.celle[10] = InteroVer(nsd);
            tc.celle[11] = InteroVer(msd);
            if (nsd != 0.0f || msd != 0.0f || std::isnan(nsd) || std::isnan(msd)) {
                const float so = pf.Get<float>(o + 24);
                tc.celle[12] = m12 ? InteroVer(pf.Get<float>(o + 8) / 100.0) : "-";
                tc.celle[13] = InteroVer(pf.Get<float>(o + 12));
                tc.celle[14] = InteroVer(pf.Get<float>(o + 16) / 100.0);
                tc.celle[15] = m12 ? InteroVer(pf.Get<float>(o + 20) / 100.0) : "-";
                tc.celle[16] = CoeffPGA(so);
                tc.celle[17] = TestoEsitoRel(EsitoCoefficienteRel(so));
            } else {
                // No action on the section: nothing to check.
                for (int k = 12; k <= 16; ++k)
                    tc.celle[static_cast<std::size_t>(k)] = "-";
                tc.celle[17] = "V";
            }
            tc.Riga();
            tc.SvuotaCelle(0, 4);
        }
        tc.SvuotaCelle(0, 17);
    });
    RigaVuota(2);
}

namespace {

// The shear table of the plain spans of a family for a set: the ultimate
// check's block values, or (`ciclico`) those of the check on the seismic
// combinations alone in cyclic conditions with its own outcome; a span
// whose cyclic check did not run has no row there.
void TabellaTaglioTraviPGA(int s, int fondazione, const nubrel::TInputMovra& m, bool ciclico)
{
    using T = checkdata::TCampataTaglioSLU;
    const auto& o = ciclico ? blocco::CampiCiclici : blocco::CampiUltimi;
    const std::string sis = ciclico ? "(solo combinazioni sismiche)" : "";
    const int ls = BloccoVerifichePGA(s);
    RigaPVer("Camp\t\t: campata alla quale appartengono le aste riportate;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaPVer("Blocco\t\t: Ini : tratto (iniziale) nel quale le staffe vengono mantenute costanti;");
    RigaPVer("\t\t  Med : tratto (mediano) nel quale le staffe vengono mantenute costanti;");
    RigaPVer("\t\t  Fin : tratto (finale) nel quale le staffe vengono mantenute costanti;");
    RigaRVer("Aree ferro:");
    RigaRVer("\tA" + Rtf_P1 + "Staffe" + Rtf_P0 + "\t\t: valore dell’area delle staffe della sezione;");
    RigaRVer("\tA" + Rtf_P1 + "Sag" + Rtf_P0 + "\t\t: valore dell’area dei sagomati della sezione;");
    RigaVuota();
    RigaRVer("Tagli Sollecitanti:");
    RigaRVer("\tV" + Rtf_P1 + "SdXZ" + Rtf_P0 + "\t\t: valore del Taglio X-Z sollecitante di calcolo;" + sis);
    RigaRVer("\tV" + Rtf_P1 + "SdXY" + Rtf_P0 + "\t\t: valore del Taglio X-Y sollecitante di calcolo;" + sis);
    RigaRVer("Tagli Resistenti:");
    RigaRVer("\tV" + Rtf_P1 + "RdXZ" + Rtf_P0 + "\t\t: valore del Taglio X-Z resistente di calcolo;");
    RigaRVer("\tV" + Rtf_P1 + "RdXY" + Rtf_P0 + "\t\t: valore del Taglio X-Y resistente di calcolo;");
    RigaVuota();
    RigaRVer("N" + Rtf_P1 + "br" + Rtf_P0 + "\t\t: numero di bracci di cui è composta la staffa;");
    RigaRVer("D" + Rtf_P1 + "Staffe" + Rtf_P0 + "\t\t: interasse tra le staffe;");
    RigaRVer("L" + Rtf_P1 + "Tr" + Rtf_P0 + "\t\t: lunghezza dei tratti per cui si ha D" + Rtf_P1 + "Staffe" + Rtf_P0 +
             ";");
    RigaRVer("S" + Rtf_P1 + "XY" + Rtf_P0 + "\t\t: coefficiente di sicurezza relativo a V" + Rtf_P1 + "SdXY" + Rtf_P0);
    RigaRVer("S" + Rtf_P1 + "XZ" + Rtf_P0 + "\t\t: coefficiente di sicurezza relativo a V" + Rtf_P1 + "SdXZ" + Rtf_P0);
    LegendaEsitoRel();
    RigaVuota();
    CapitoloRecordRel<checkdata::TCampata>([&](checkdata::TCampata& c, int64_t i, TTabellaCapitoloRel& tc) {
        if (!PianoStampato(c.Piano) || !CampataDellaFamigliaPGA(c, fondazione))
            return;
        const auto t = c.Mat_CA.Taglio(ls);
        if (!t.Bool(T::Eseguita) || (ciclico && !TaglioCiclicoEseguitoPGA(t)))
            return;
        if (t.Get<int32_t>(T::Cam_Id) >= 1 || t.Bool(T::Frp_Ei) || t.Bool(T::Frp_Ef))
            return;
        // A cyclic ratio that is not a number never reads as satisfied.
        const bool passato = t.B(ciclico ? T::EsitoVerificaTaglio_Sis : T::EsitoVerificaTaglio) == 0 &&
                             !(ciclico && std::isnan(t.Get<float>(T::CoefSicTaglio_Sis)));
        if (!FiltroEsitoElemento(passato))
            return;
        if (!tc.tabella) {
            vantor::StampaCr3("Tabella " + std::to_string(NumeroTabella) + ".I");
            vantor::StampaCharSize = 6;
            const int w[20] = {700, 500, 700, 500, 450, 700, 500, 500, 700, 700,
                               650, 850, 650, 850, 500, 500, 700, 600, 600, 500};
            const int u[20] = {1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0};
            std::string g[20];
            g[6] = "Aree ferro";
            g[10] = "Tagli Sollecitanti";
            g[12] = "Tagli Resistenti";
            const std::string q = Rtf_Fs + "q" + Rtf_Ft;
            const std::string tt[20] = {"Camp", "Asta", "Imp.", "Fili", "Tipo Sez.", "Blocco",
                                        "A" + Rtf_P1 + "Staffe" + Rtf_P0 + " [cm²]",
                                        "A" + Rtf_P1 + "Sag" + Rtf_P0 + " [cm²]", "cot " + q + "XY [°]",
                                        "cot " + q + "XZ [°]", "V" + Rtf_P1 + "sdxy" + Rtf_P0 + " [daN]",
                                        "V" + Rtf_P1 + "sdxz" + Rtf_P0 + " [daN]",
                                        "V" + Rtf_P1 + "rdxy" + Rtf_P0 + " [daN]",
                                        "V" + Rtf_P1 + "rdxz" + Rtf_P0 + " [daN]", "N" + Rtf_P1 + "br" + Rtf_P0,
                                        "D" + Rtf_P1 + "Staffe" + Rtf_P0 + " [cm]",
                                        "L" + Rtf_P1 + "Tr" + Rtf_P0 + " [cm]", "S" + Rtf_P1 + "XY" + Rtf_P0,
                                        "S" + Rtf_P1 + "XZ" + Rtf_P0, "Esito"};
            tc.tabella.emplace(ConImpalcatoPGA(ColonneGruppiVer(20, w, tt), m, 0), StileGruppiVer);
            ImpostaTabellaGruppiVer(*tc.tabella, 20, u, g);
            tc.tabella->Apri();
        }
        const auto st = checkdata::TStaffature::Leggi(t.data() + T::Staffe);
        CelleIdentitaCampataPGA(tc.celle, c, i, m);
        if (st.NumBlocchi > 3)
            vantor::LanciaRangeError(st.NumBlocchi, 0, 3);
        const char* nomi[3] = {"Ini", "Med", "fin"};
        for (int k = 1; k <= st.NumBlocchi; ++k) {
            const uint8_t* b = st.Sect[static_cast<std::size_t>(k - 1)].data();
            namespace B = blocco;
            tc.celle[5] = nomi[k - 1];
            tc.celle[6] = FormatoRel("%1.2f", st.AreaStaffa / 100.0);
            tc.celle[7] = FormatoRel("%1.2f", FloatRecordVer(b, B::ASag) / 100.0);
            tc.celle[8] = FormatoRel("%1.2f", FloatRecordVer(b, B::CotTeta) + 0.0);
            tc.celle[9] = tc.celle[8];
            tc.celle[10] = InteroVer(FloatRecordVer(b, o.VsdX) / 10.0);
            tc.celle[11] = InteroVer(FloatRecordVer(b, o.VsdZ) / 10.0);
            tc.celle[12] = st.CalcoloX ? InteroVer(FloatRecordVer(b, o.VrdX) / 10.0) : "-";
            tc.celle[13] = st.CalcoloZ ? InteroVer(FloatRecordVer(b, o.VrdZ) / 10.0) : "-";
            tc.celle[14] = FormatoRel("%d", static_cast<int>(st.NumBracci));
            tc.celle[15] = FormatoRel("%1.1f", FloatRecordVer(b, B::DStaffe) / 10.0);
            tc.celle[16] = InteroVer(FloatRecordVer(b, B::LTratto) / 10.0);
            tc.celle[17] = CoeffPGA(FloatRecordVer(b, o.CoefSicX));
            tc.celle[18] = CoeffPGA(FloatRecordVer(b, o.CoefSicZ));
            tc.celle[19] = TestoEsitoRel(EsitoFlagRel(passato));
            tc.Riga();
            tc.SvuotaCelle(0, 4);
        }
        tc.SvuotaCelle(0, 19);
    });
    RigaVuota(2);
}

} // namespace

void StampaTabellaTaglioTravi(int s, int fondazione, const nubrel::TInputMovra& m)
{
    TabellaTaglioTraviPGA(s, fondazione, m, false);
}

void StampaTabellaTaglioCicliciTravi(int s, int fondazione, const nubrel::TInputMovra& m)
{
    TabellaTaglioTraviPGA(s, fondazione, m, true);
}

void StampaVerificheFlessioneTraviPGA(int s, int fondazione, const nubrel::TInputMovra& m)
{
    const std::string base = " Verifiche a Flessione Composta";
    StampaTitoloParagrafoNumerato(fondazione ? 5 : 6, base + SuffissoVerifichePGA(m, s, false));
    const int id = fondazione ? (s == 0 ? 137 : s == 8 ? 1053 : 2054) : (s == 0 ? 122 : s == 8 ? 1038 : 2039);
    if (!RecordPGAUtilizzabili(m, id, ".Campate", "delle travi", s, false, false))
        return;
    const int n = ++NumeroTabella;
    // The listing holds the table: the main report of a document list
    // refers to it.
    if (RimandoTabellaPGA(n))
        return;
    StampaTabellaFlessioneTravi(s, fondazione, m);
}

void StampaVerificheTaglioTraviPGA(int s, int fondazione, const nubrel::TInputMovra& m)
{
    const std::string base = " Verifiche a Taglio";
    StampaTitoloParagrafoNumerato(fondazione ? 5 : 6, base + SuffissoVerifichePGA(m, s, true));
    const int id = fondazione ? (s == 0 ? 138 : s == 8 ? 1055 : 2059) : (s == 0 ? 123 : s == 8 ? 1040 : 2045);
    if (!RecordPGAUtilizzabili(m, id, ".Campate", "delle travi", s, false, true))
        return;
    const int n = ++NumeroTabella;
    // The listing holds the table: the main report of a document list
    // refers to it.
    if (RimandoTabellaPGA(n))
        return;
    StampaTabellaTaglioTravi(s, fondazione, m);
}

// The elevation spans' cyclic shear: the heading of the plain shear
// chapter of the set; the legend names the seismic combinations alone.
void StampaVerificheTaglioCiclicoTraviPGA(int s, const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(6, " Verifiche a Taglio" + SuffissoVerifichePGA(m, s, true));
    if (!RecordTaglioCiclicoPGAUtilizzabili(m, 2074, false))
        return;
    const int n = ++NumeroTabella;
    // The listing holds the table: the main report of a document list
    // refers to it.
    if (!RimandoTabellaPGA(n))
        StampaTabellaTaglioCicliciTravi(s, 0, m);
    // The SLV run checked the spans' cyclic shear at the damage limit state
    // too (block 0 of their records): its chapter follows, as in a new
    // design's report.
    StampaVerificheSLDTaglioCiclicoTraviElevazione(m, StampaTabulati);
}

// --- deformation capacity ----------------------------------------------------

namespace {

// One entry of a chord-rotation result block: 52 bytes from byte 2, in the
// order the run writes them, the member's start end first (a column starts
// at its foot), each end's two bending planes in turn.
struct TVoceCordaRel {
    int32_t sezione = 0, combinazione = 0;
    float N = 0, M = 0, domanda = 0, capacita = 0, coef = 0, Lv = 0, Lpl = 0, phiY = 0, phiU = 0, thetaY = 0;
};

template <class TBlocco>
TVoceCordaRel VoceCordaRel(const TBlocco& pf, std::size_t base, int k)
{
    const std::size_t o = base + 2 + 52 * static_cast<std::size_t>(k);
    TVoceCordaRel v;
    v.sezione = pf.template Get<int32_t>(o);
    v.combinazione = pf.template Get<int32_t>(o + 4);
    v.N = pf.template Get<float>(o + 8);
    v.M = pf.template Get<float>(o + 12);
    v.domanda = pf.template Get<float>(o + 16);
    v.capacita = pf.template Get<float>(o + 20);
    v.coef = pf.template Get<float>(o + 24);
    v.Lv = pf.template Get<float>(o + 28);
    v.Lpl = pf.template Get<float>(o + 32);
    v.phiY = pf.template Get<float>(o + 36);
    v.phiU = pf.template Get<float>(o + 40);
    v.thetaY = pf.template Get<float>(o + 44);
    return v;
}

} // namespace

std::string TitoloCapacitaDeformazionePGA(const nubrel::TInputMovra& m, int s)
{
    const bool ds = CodiceNormaVer(m) == vantor::TNormativa::Eurocodici;
    if (TipoInterventoPGA(m) == 1) {
        if (ds)
            return " Capacità Deformazione - " + TestoCapacitaPGARelazione(m, "DS", 0);
        if (s == 0)
            return " Capacità Deformazione - " + TestoCapacitaPGARelazione(m, "SLV", 0);
        if (s == 8)
            return " Capacità Deformazione - " + TestoCapacitaPGARelazione(m, "SLC", 2);
        if (s == 1)
            return " Capacità Deformazione - " + TestoCapacitaPGARelazione(m, "SLD Res", 4);
        return "";
    }
    if (ds)
        return " Capacità Deformazione";
    return s == 0 ? " Capacità Deformazione - SLV" : s == 8 ? " Capacità Deformazione - SLC"
           : s == 1 ? " Capacità Deformazione - SLD Res"
                    : "";
}

namespace {

// Only the ductile members are checked by their deformation.
// `rinforzo` for the columns: 0 those without strengthening, 1 the
// strengthened ones, -1 all.
bool RecordCordaUtilizzabili(const nubrel::TInputMovra& m, int id, int s, bool colonne, int rinforzo = -1,
                             int fondazione = -1)
{
    const int ls = BloccoVerifichePGA(s);
    return RecordCapitoloUtilizzabili(
        m, id, colonne ? ".Colonne" : ".Campate", colonne ? "dei pilastri" : "delle travi",
        std::string("Nessun elemento duttile ") +
            (colonne ? (rinforzo == 1 ? "tra i pilastri rinforzati" : "tra i pilastri")
                     : (rinforzo == 1 ? "tra le travi rinforzate con FRP" : "tra le travi")) +
            " verificato in capacità di deformazione per questo stato limite.",
        [&] {
            if (colonne)
                return QualcheRecordVer<checkdata::TColonna>([&](const auto& c) {
                    return c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp &&
                           c.TipoElementoPGA == checkdata::TEPGA_Duttile &&
                           c.Mat_CA.PreFle(ls).Bool(checkdata::TColonnaPreFleSLU::VerCapDefDs) &&
                           (rinforzo < 0 || RinforzoColonnaPGARel(m, c).empty() == (rinforzo == 0));
                });
            return QualcheRecordVer<checkdata::TCampata>([&](const auto& c) {
                return c.Mater == checkdata::MatCA && c.TipoElementoPGA == checkdata::TEPGA_Duttile &&
                       c.Mat_CA.PreFle(ls).Bool(checkdata::TCampataPreFleSLU::VerCapDefDs) &&
                       (fondazione < 0 ||
                        (fondazione == 1) == (FormaTipologia(c.Forma) == TFormaTipologia::Fondazione)) &&
                       (rinforzo < 0 || RinforzoTravePGARel(m, c).empty() == (rinforzo == 0));
            });
        });
}

std::string Rad5(float v) { return FormatoRel("%1.5f", v + 0.0); }

// A table of the assessment from its column titles (which may hold
// subscripts) and widths, the first column bold; the size of the report's
// tables, or the 6 points of the wide ones.
std::unique_ptr<TTabellaRel> TabellaPGA(const std::vector<std::string>& titoli, const std::vector<int>& larghezze,
                                        bool carattereTabelle, const nubrel::TInputMovra& m, int primo = 1)
{
    std::vector<TColonnaRel> c;
    for (std::size_t k = 0; k < titoli.size(); ++k)
        c.push_back({titoli[k], "", larghezze[k]});
    TStileTabellaRel stile;
    stile.CarattereTabelle = carattereTabelle;
    return std::make_unique<TTabellaRel>(ConImpalcatoPGA(std::move(c), m, primo), stile);
}

// The outcome cell of a row that keeps only its safety factor.
std::string EsitoCoeffPGA(float s) { return TestoEsitoRel(EsitoCoefficienteRel(s)); }


} // namespace

namespace {

// The first pass of a chord-rotation chapter: whether some member of the
// family is printed (`stampato` asks of it what the table's pass asks).
// Only then do the legend, the label and the table (the main report of a
// document list: the reference to the listing's label) follow, in both
// documents alike. When none is, one line names why (the outcome filter,
// or the storeys chosen for the report) and the chapter takes no table
// number, so no gap: members checked but all left out get no legend over
// nothing. `nessuno` and `verificato` agree with the family's noun;
// `filtrato` false for a chapter that lists its members whatever their
// outcome, where only the storeys chosen can leave them all out.
template <class TRecord, class FStampato>
bool QualcunoStampatoCordaPGA(const std::string& nessuno, const std::string& verificato, FStampato&& stampato,
                              bool filtrato = true)
{
    if (ScorriRecordCapitolo<TRecord>([&](TRecord& r, int64_t) { return static_cast<bool>(stampato(r)); }))
        return true;
    const auto& f = ImpostazioniRelazione;
    RigaPVer(!filtrato || !f.FiltraElementi
                 ? nessuno + " " + verificato + " in capacità di deformazione nei piani scelti per la relazione."
             : f.SoloVerificati ? nessuno + " " + verificato +
                                      " da riportare: il filtro della relazione mostra solo gli elementi verificati."
                                : nessuno + " non " + verificato +
                                      " da riportare: il filtro della relazione mostra solo gli elementi non "
                                      "verificati.");
    RigaVuota(2);
    return false;
}

// The columns' chord rotations of a set: those without strengthening, or
// the strengthened ones with the kind of their strengthening.
void StampaCordaPilastriPGA(int s, const nubrel::TInputMovra& m, bool rinforzati)
{
    using P = checkdata::TColonnaPreFleSLU;
    std::string titolo = TitoloCapacitaDeformazionePGA(m, s);
    if (rinforzati && titolo.rfind(" Capacità Deformazione", 0) == 0)
        titolo.insert(std::string(" Capacità Deformazione").size(), " Pilastri Rinforzati");
    StampaTitoloParagrafoNumerato(6, titolo);
    const int id = rinforzati ? (s == 0 ? 2096 : s == 8 ? 2097 : 2098) : (s == 0 ? 266 : s == 8 ? 1023 : 2026);
    if (!RecordCordaUtilizzabili(m, id, s, true, rinforzati ? 1 : 0))
        return;
    const int ls = BloccoVerifichePGA(s);
    // Head first: the entries 2 and 3 hold the head's planes.
    const int ordine[4] = {2, 3, 0, 1};
    // Whether the column is printed, with its strengthening.
    const auto stampato = [&](const checkdata::TColonna& c, std::string& rinforzo) {
        if (!PianoStampato(c.Piano) || c.Mater != checkdata::MatCA || c.Mat_CA.SezComp ||
            c.TipoElementoPGA != checkdata::TEPGA_Duttile)
            return false;
        const auto pf = c.Mat_CA.PreFle(ls);
        if (!pf.Bool(P::VerCapDefDs))
            return false;
        rinforzo = RinforzoColonnaPGARel(m, c);
        if (rinforzo.empty() == rinforzati)
            return false;
        bool passato = true;
        for (int k : ordine)
            passato = passato && CoeffSoddisfatto(VoceCordaRel(pf, P::VerCapDefDs, k).coef);
        return FiltroEsitoElemento(passato);
    };
    if (!QualcunoStampatoCordaPGA<checkdata::TColonna>("Nessun pilastro", "verificato",
                                                       [&](const checkdata::TColonna& c) {
                                                           std::string rinforzo;
                                                           return stampato(c, rinforzo);
                                                       }))
        return;
    const int n = ++NumeroTabella;
    if (RimandoTabellaPGA(n))
        return;
    LegendaCordaPilastriPGA();
    if (rinforzati)
        RigaPVer("Rinforzo\t\t: intervento di rinforzo considerato nella capacità di rotazione;");
    RigaRVer("Lv\t\t\t: luce di taglio;");
    RigaRVer("L_pl\t\t: lunghezza di cerniera plastica;");
    RigaRVer(Rtf_Fs + "F" + Rtf_Ft + "y\t\t: curvatura a snervamento;");
    RigaRVer(Rtf_Fs + "F" + Rtf_Ft + "u\t\t: curvatura ultima;");
    RigaRVer(Rtf_Fs + "q" + Rtf_Ft + "y\t\t\t: capacità di rotazione totale rispetto alla corda a snervamento;");
    RigaPVer("Domanda\t: domanda di rotazione;");
    RigaRVer(Rtf_Fs + "q" + Rtf_Ft + "u\t\t\t: capacità di rotazione rispetto alla corda in condizioni di collasso;");
    RigaPVer("S\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    LegendaEsitoRel();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    vantor::StampaCharSize = 6;
    // The strengthened columns' table has the kind after the section type.
    const int o = rinforzati ? 1 : 0, nc = 20 + o;
    std::vector<int> w = {700, 500, 500, 500, 500, 650, 500, 500, 500, 750,
                          750, 750, 750, 1000, 1000, 1000, 1000, 1000, 700, 550};
    const std::string F = Rtf_Fs + "F" + Rtf_Ft, q = Rtf_Fs + "q" + Rtf_Ft;
    std::vector<std::string> t = {"Pilastro",  "Asta",      "Imp.",          "Filo",          "Tipo Sez.",
                                  "Pos.",      "Dir.",      "Num. Sez.",     "Num. CC",       "Nsd [daN]",
                                  "Msd [daNm]", "Lv [cm]",  "L_pl [cm]",     F + "y [rad/cm]", F + "u [rad/cm]",
                                  q + "y [rad]", "Domanda [rad]", q + "u [rad]", "S",             "Esito"};
    if (rinforzati) {
        // Room for the kind from the columns of whole numbers.
        w.insert(w.begin() + 5, 1000);
        for (int k : {1, 2, 3, 4, 7, 8, 9})
            w[static_cast<std::size_t>(k)] -= 60;
        t.insert(t.begin() + 5, "Rinforzo");
    }
    const auto tab = TabellaPGA(t, w, false, m);
    tab->Apri();
    ScorriRecordCapitolo<checkdata::TColonna>([&](checkdata::TColonna& c, int64_t i) {
        std::string rinforzo;
        if (!stampato(c, rinforzo))
            return;
        const auto pf = c.Mat_CA.PreFle(ls);
        std::vector<std::string> riga(static_cast<std::size_t>(nc));
        CelleIdentitaPilastroPGA(riga, c, i, m);
        if (rinforzati)
            riga[5] = rinforzo;
        const auto cella = [&](int k) -> std::string& { return riga[static_cast<std::size_t>(k + o)]; };
        for (int r = 0; r < 4; ++r) {
            const TVoceCordaRel v = VoceCordaRel(pf, P::VerCapDefDs, ordine[r]);
            cella(5) = r == 0 ? "Testa" : r == 2 ? "Piede" : "";
            cella(6) = r % 2 == 0 ? "X" : "Y";
            cella(7) = FormatoRel("%d", v.sezione);
            cella(8) = FormatoRel("%d", v.combinazione);
            cella(9) = InteroVer(-v.N);
            cella(10) = InteroVer(v.M / 100.0);
            cella(11) = InteroVer(v.Lv);
            // No ultimate curvature: the capacity came from the
            // empirical formula, without the hinge quantities.
            const bool curvature = !(v.phiU <= 1e-20f);
            cella(12) = curvature ? InteroVer(v.Lpl) : "-";
            cella(13) = curvature ? Rad5(v.phiY) : "-";
            cella(14) = curvature ? Rad5(v.phiU) : "-";
            cella(15) = curvature ? Rad5(v.thetaY) : "-";
            cella(16) = Rad5(v.domanda);
            cella(17) = Rad5(v.capacita);
            cella(18) = TestoRapportoCordaRel(v.coef, v.domanda);
            cella(19) = EsitoCoeffPGA(v.coef);
            tab->RigaTesti(riga);
            // The member's identity on its first row only.
            for (int k = 0; k <= 4 + o; ++k)
                riga[static_cast<std::size_t>(k)].clear();
        }
    });
    tab->Chiudi();
    RigaVuota(2);
}

} // namespace

void StampaCapacitaDeformazionePilastri(int s, const nubrel::TInputMovra& m) { StampaCordaPilastriPGA(s, m, false); }

void StampaCapacitaDeformazionePilastriRinforzati(int s, const nubrel::TInputMovra& m)
{
    StampaCordaPilastriPGA(s, m, true);
}

// The PGA run keeps the damage-limit chord rotations of the columns in the
// block of the damage state for the SLD and in the collapse block for the
// SLO: the life-safety checks of the same step rewrite the ultimate block
// after the drift, so the SLD rotations cannot stay there.
int BloccoCordaDannoPGA(int s) { return s == 9 ? 1 : 2; }

std::string TitoloCapacitaDeformazioneDannoPGA(const nubrel::TInputMovra& m, int s)
{
    const bool dl = CodiceNormaVer(m) == vantor::TNormativa::Eurocodici;
    const std::string base = " Capacità Deformazione Pilastri in C.A.";
    if (TipoInterventoPGA(m) == 1) {
        if (dl)
            return base + " - PGA DL = " + ValorePGA(m, 1) + " g.";
        return s == 9 ? base + " - PGA SLO = " + ValorePGA(m, 3) + " g." : base + " - PGA SLD = " + ValorePGA(m, 1) + " g.";
    }
    if (dl)
        return base;
    return s == 9 ? base + " - SLO" : base + " - SLD";
}

void StampaCapacitaDeformazionePilastriDL(int s, const nubrel::TInputMovra& m)
{
    using P = checkdata::TColonnaPreFleSLU;
    StampaTitoloParagrafoNumerato(3, TitoloCapacitaDeformazioneDannoPGA(m, s));
    const int id = s == 9 ? 1074 : 265;
    const int ls = BloccoCordaDannoPGA(s);
    const bool utilizzabili = RecordCapitoloUtilizzabili(
        m, id, ".Colonne", "dei pilastri",
        "Nessun pilastro verificato in capacità di deformazione per questo stato limite.", [&] {
            return QualcheRecordVer<checkdata::TColonna>([&](const auto& c) {
                return c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp && c.Mat_CA.PreFle(ls).Bool(P::VerCapDefDl);
            });
        });
    if (!utilizzabili)
        return;
    // Every column the run checked, whatever its outcome, within the
    // storeys chosen for the report.
    const auto stampato = [&](const checkdata::TColonna& c) {
        return c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp && PianoStampato(c.Piano) &&
               c.Mat_CA.PreFle(ls).Bool(P::VerCapDefDl);
    };
    if (!QualcunoStampatoCordaPGA<checkdata::TColonna>("Nessun pilastro", "verificato", stampato, false))
        return;
    const int n = ++NumeroTabella;
    if (RimandoTabellaPGA(n))
        return;
    LegendaCordaPilastriPGA();
    RigaPVer("Domanda\t: domanda di rotazione;");
    RigaRVer(Rtf_Fs + "q" + Rtf_Ft + "y\t\t\t: capacità di rotazione totale rispetto alla corda allo snervamento;");
    RigaPVer("S\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    LegendaEsitoRel();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    const std::string q = Rtf_Fs + "q" + Rtf_Ft;
    const auto tab = TabellaPGA({"Pilastro",  "Asta",      "Imp.",       "Filo",          "Tipo Sez.",
                               "Pos.",      "Dir.",      "Num. Sez.",  "Num. CC",       "Nsd [daN]",
                               "Msd [daNm]", "Domanda [rad]", q + "y [rad]", "S",        "Esito"},
                                {700, 500, 500, 500, 500, 500, 500, 500, 500, 1000, 1000, 1000, 1000, 500, 500}, true, m);
    tab->Apri();
    ScorriRecordCapitolo<checkdata::TColonna>([&](checkdata::TColonna& c, int64_t i) {
        // A column the run did not check has no rotations to show: zeros
        // would read as a failed check.
        if (!stampato(c))
            return;
        const auto pf = c.Mat_CA.PreFle(ls);
        std::vector<std::string> riga(15);
        CelleIdentitaPilastroPGA(riga, c, i, m);
        // Head first: the entries 2 and 3 hold the head's planes.
        const int ordine[4] = {2, 3, 0, 1};
        for (int r = 0; r < 4; ++r) {
            const TVoceCordaRel v = VoceCordaRel(pf, P::VerCapDefDl, ordine[r]);
            riga[5] = r == 0 ? "Testa" : r == 2 ? "Piede" : "";
            riga[6] = r % 2 == 0 ? "X" : "Y";
            riga[7] = FormatoRel("%d", v.sezione);
            riga[8] = FormatoRel("%d", v.combinazione);
            riga[9] = FormatoRel(r == 0 || (r == 1 && s != 9) ? "%5.0f" : "%1.0f", -v.N + 0.0);
            riga[10] = FormatoRel("%f", v.M / 100.0);
            riga[11] = Rad5(v.domanda);
            riga[12] = Rad5(v.capacita);
            riga[13] = TestoRapportoCordaRel(v.coef, v.domanda);
            riga[14] = EsitoCoeffPGA(v.coef);
            tab->RigaTesti(riga);
            for (std::size_t k = 0; k <= 4; ++k)
                riga[k].clear();
        }
    });
    tab->Chiudi();
    RigaVuota(2);
}

namespace {

// The legend of the spans' ultimate chord-rotation table.
void LegendaCordaTraviPGA(bool rinforzate)
{
    RigaPVer("Camp\t\t: campata alla quale appartengono le aste riportate;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    if (rinforzate)
        RigaPVer("Rinforzo\t\t: intervento di rinforzo considerato nella capacità di rotazione;");
    RigaPVer("Num. Sez.\t: sezione di verifica;");
    RigaPVer("Num. CC\t: numero della combinazione di carico;");
    RigaPVer("Nsd\t\t: Sforzo Normale Sollecitante;");
    RigaPVer("Msd\t\t: Momento Flettente;");
    RigaPVer("Domanda\t: domanda di rotazione;");
    RigaRVer(Rtf_Fs + "q" + Rtf_Ft + "u\t\t\t: capacità di rotazione rispetto alla corda in condizioni di collasso;");
    RigaPVer("S\t\t: coefficiente di sicurezza");
    LegendaEsitoRel();
    RigaVuota(2);
}

// The spans' chord rotations of a set and family: those without
// strengthening, or the FRP-strengthened ones with their strengthening.
void StampaCordaTraviPGA(int s, int fondazione, const nubrel::TInputMovra& m, bool rinforzate)
{
    using P = checkdata::TCampataPreFleSLU;
    std::string titolo = TitoloCapacitaDeformazionePGA(m, s);
    if (rinforzate && titolo.rfind(" Capacità Deformazione", 0) == 0)
        titolo.insert(std::string(" Capacità Deformazione").size(), " Travi Rinforzate FRP");
    StampaTitoloParagrafoNumerato(fondazione ? 5 : 6, titolo);
    // The table takes its number only when a span is printed, in both
    // documents of a list alike: a chapter with no row leaves no gap.
    const int id = rinforzate ? (fondazione ? (s == 0 ? 1118 : s == 8 ? 1090 : 2058)
                                            : (s == 0 ? 2099 : s == 8 ? 2100 : 2101))
                   : fondazione ? (s == 0 ? 264 : s == 8 ? 1054 : 2057)
                                : (s == 0 ? 262 : s == 8 ? 1039 : 2043);
    if (!RecordCordaUtilizzabili(m, id, s, false, rinforzate ? 1 : 0, fondazione))
        return;
    const int ls = BloccoVerifichePGA(s);
    // Entries 0 and 2: the span's start and end in its bending plane. An
    // end the run never reached (no section, no combination, no demand, no
    // capacity) is not listed; a span with neither is not.
    const auto compilata = [](const TVoceCordaRel& v) {
        return !(v.sezione == 0 && v.combinazione == 0 && v.domanda == 0.0f && v.capacita == 0.0f);
    };
    // The span's two ends when it is printed, with its strengthening.
    const auto stampata = [&](const checkdata::TCampata& c, std::array<TVoceCordaRel, 2>& e, std::string& rinforzo) {
        if (!PianoStampato(c.Piano) || c.Mater != checkdata::MatCA || c.ePremoTbs() ||
            c.TipoElementoPGA != checkdata::TEPGA_Duttile ||
            (fondazione == 1) != (FormaTipologia(c.Forma) == TFormaTipologia::Fondazione))
            return false;
        const auto pf = c.Mat_CA.PreFle(ls);
        if (!pf.Bool(P::VerCapDefDs))
            return false;
        rinforzo = RinforzoTravePGARel(m, c);
        if (rinforzo.empty() == rinforzate)
            return false;
        e = {VoceCordaRel(pf, P::VerCapDefDs, 0), VoceCordaRel(pf, P::VerCapDefDs, 2)};
        if (!compilata(e[0]) && !compilata(e[1]))
            return false;
        bool passato = true;
        for (const auto& v : e)
            passato = passato && (!compilata(v) || CoeffSoddisfatto(v.coef));
        return FiltroEsitoElemento(passato);
    };
    if (!QualcunoStampatoCordaPGA<checkdata::TCampata>("Nessuna trave", "verificata", [&](const checkdata::TCampata& c) {
            std::array<TVoceCordaRel, 2> e;
            std::string rinforzo;
            return stampata(c, e, rinforzo);
        }))
        return;
    const int n = ++NumeroTabella;
    if (RimandoTabellaPGA(n))
        return;
    LegendaCordaTraviPGA(rinforzate);
    std::unique_ptr<TTabellaRel> tab;
    ScorriRecordCapitolo<checkdata::TCampata>([&](checkdata::TCampata& c, int64_t i) {
        std::array<TVoceCordaRel, 2> e;
        std::string rinforzo;
        if (!stampata(c, e, rinforzo))
            return false;
        // The strengthened spans' table has the kind after the section type.
        const int o = rinforzate ? 1 : 0, nc = 13 + o;
        if (!tab) {
            vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
            // "Imp." holds the storey's name: 900 twips hold the longest
            // of the default ones, "Fondazione" (746 at 8 points, with
            // the cell's margins 806), on one line; "S" gives the room.
            std::vector<int> w = {700, 500, 900, 600, 500, 500, 500, 1000, 1000, 1000, 1000, 600, 550};
            std::vector<std::string> t = {"Camp",      "Asta",          "Imp.",          "Fili",
                                          "Tipo Sez.", "Num. Sez.",     "Num. CC",       "Nsd [daN]",
                                          "Msd [daNm]", "Domanda [rad]", Rtf_Fs + "q" + Rtf_Ft + "u [rad]",
                                          "S",         "Esito"};
            if (rinforzate) {
                w.insert(w.begin() + 5, 900);
                t.insert(t.begin() + 5, "Rinforzo");
            }
            tab = TabellaPGA(t, w, true, m, 0);
            tab->Apri();
        }
        std::vector<std::string> riga(static_cast<std::size_t>(nc));
        CelleIdentitaCampataPGA(riga, c, i, m);
        if (rinforzate)
            riga[5] = rinforzo;
        const auto cella = [&](int k) -> std::string& { return riga[static_cast<std::size_t>(k + o)]; };
        for (const auto& v : e) {
            if (!compilata(v))
                continue;
            cella(5) = FormatoRel("%d", v.sezione);
            cella(6) = FormatoRel("%d", v.combinazione);
            cella(7) = InteroVer(-v.N);
            cella(8) = InteroVer(v.M / 100.0);
            cella(9) = Rad5(v.domanda);
            cella(10) = Rad5(v.capacita);
            cella(11) = TestoRapportoCordaRel(v.coef, v.domanda);
            cella(12) = EsitoCoeffPGA(v.coef);
            tab->RigaTesti(riga);
            for (int k = 0; k <= 4 + o; ++k)
                riga[static_cast<std::size_t>(k)].clear();
        }
        return false;
    });
    if (tab)
        tab->Chiudi();
    else
        ImpostaCarattereTesto();
    RigaVuota(2);
}

} // namespace

void StampaCapacitaDeformazioneTravi(int s, int fondazione, const nubrel::TInputMovra& m)
{
    StampaCordaTraviPGA(s, fondazione, m, false);
}

void StampaCapacitaDeformazioneTraviRinforzate(int s, int fondazione, const nubrel::TInputMovra& m)
{
    StampaCordaTraviPGA(s, fondazione, m, true);
}

namespace {

std::string TitoloCapacitaDeformazioneTraviDannoPGA(const nubrel::TInputMovra& m, int s, int fondazione)
{
    const bool dl = CodiceNormaVer(m) == vantor::TNormativa::Eurocodici;
    const std::string famiglia = fondazione ? "Fondazione" : "Elevazione";
    const std::string base = " Capacità Deformazione Travi di " + famiglia + " in C.A.";
    if (TipoInterventoPGA(m) == 1) {
        if (dl)
            return base + " - PGA DL = " + ValorePGA(m, 1) + " g.";
        return s == 9 ? base + " - PGA SLO = " + ValorePGA(m, 3) + " g." : base + " - PGA SLD = " + ValorePGA(m, 1) + " g.";
    }
    // Each family under its own name, also without the capacity PGA: a
    // foundation chapter headed as the elevation beams would mislead.
    if (dl)
        return base;
    return s == 9 ? base + " - SLO" : base + " - SLD";
}

} // namespace

void StampaCapacitaDeformazioneTraviDL(int s, int fondazione, const nubrel::TInputMovra& m)
{
    using P = checkdata::TCampataPreFleSLU;
    StampaTitoloParagrafoNumerato(3, TitoloCapacitaDeformazioneTraviDannoPGA(m, s, fondazione));
    const int id = s == 9 ? (fondazione ? 1075 : 1076) : (fondazione ? 263 : 294);
    // The drift step writes the spans' chord rotations at yield into the
    // ultimate block for the SLD and into the collapse block for the SLO
    // (the spans' own check keeps them there).
    const int ls = s == 9 ? 1 : 0;
    const auto famiglia = [&](const checkdata::TCampata& c) {
        return c.Mater == checkdata::MatCA && !c.ePremoTbs() &&
               (fondazione == 1) == (FormaTipologia(c.Forma) == TFormaTipologia::Fondazione);
    };
    const bool utilizzabili = RecordCapitoloUtilizzabili(
        m, id, ".Campate", "delle travi",
        "Nessuna trave verificata in capacità di deformazione per questo stato limite.", [&] {
            return QualcheRecordVer<checkdata::TCampata>([&](const auto& c) {
                return famiglia(c) && c.Mat_CA.PreFle(ls).Bool(P::VerCapDefDl);
            });
        });
    if (!utilizzabili)
        return;
    // Every span of the family the drift step reached, whatever its
    // outcome, within the storeys chosen for the report: none, one line and
    // no table (nor its number, nor the main report's reference to it).
    const auto stampata = [&](const checkdata::TCampata& c) {
        return famiglia(c) && PianoStampato(c.Piano) && c.Mat_CA.PreFle(ls).Bool(P::VerCapDefDl);
    };
    if (!QualcunoStampatoCordaPGA<checkdata::TCampata>("Nessuna trave", "verificata", stampata, false))
        return;
    const int n = ++NumeroTabella;
    // The listing labels its table at the family's first span it prints:
    // the main report of a document list refers to it.
    if (RimandoTabellaPGA(n))
        return;
    RigaPVer("Camp\t\t: campata alla quale appartengono le aste riportate;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaPVer("Num. Sez.\t: sezione di verifica;");
    RigaPVer("Num. CC\t: numero della combinazione di carico;");
    RigaPVer("Nsd\t\t: Sforzo Normale Sollecitante;");
    RigaPVer("Msd\t\t: Momento Flettente;");
    RigaPVer("Domanda\t: domanda di rotazione;");
    RigaRVer(Rtf_Fs + "q" + Rtf_Ft + "y\t\t\t: capacità di rotazione totale rispetto alla corda allo snervamento;");
    RigaPVer("S\t\t: coefficiente di sicurezza");
    LegendaEsitoRel();
    RigaVuota();
    std::unique_ptr<TTabellaRel> tab;
    constexpr int nc = 13;
    ScorriRecordCapitolo<checkdata::TCampata>([&](checkdata::TCampata& c, int64_t i) {
        // A span the drift step did not reach has no rotations: zeros would
        // read as a failed check.
        if (!stampata(c))
            return;
        if (!tab) {
            vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
            tab = TabellaPGA({"Camp",       "Asta",          "Imp.",
                                       "Fili",       "Tipo Sez.",     "Num. Sez.",
                                       "Num. CC",    "Nsd [daN]",     "Msd [daNm]",
                                       "Domanda [rad]", Rtf_Fs + "q" + Rtf_Ft + "y [rad]", "S",
                                       "Esito"},
                             {700, 500, 900, 600, 500, 500, 500, 1000, 1000, 1000, 1000, 600, 500}, true, m, 0);
            tab->Apri();
        }
        const auto pf = c.Mat_CA.PreFle(ls);
        std::vector<std::string> riga(nc);
        CelleIdentitaCampataPGA(riga, c, i, m);
        // Entries 0 and 2: the span's start and end in its bending plane.
        for (int e : {0, 2}) {
            const TVoceCordaRel v = VoceCordaRel(pf, P::VerCapDefDl, e);
            riga[5] = FormatoRel("%d", v.sezione);
            riga[6] = FormatoRel("%d", v.combinazione);
            riga[7] = FormatoRel("%1.0f", -v.N + 0.0);
            riga[8] = FormatoRel("%f", v.M / 100.0);
            riga[9] = Rad5(v.domanda);
            riga[10] = Rad5(v.capacita);
            riga[11] = TestoRapportoCordaRel(v.coef, v.domanda);
            riga[12] = EsitoCoeffPGA(v.coef);
            tab->RigaTesti(riga);
            for (std::size_t k = 0; k <= 4; ++k)
                riga[k].clear();
        }
    });
    if (tab)
        tab->Chiudi();
    else
        ImpostaCarattereTesto();
    RigaVuota(2);
}

// --- joints ------------------------------------------------------------------

namespace {

const checkdata::TNodoConfinato& ConfinamentoPGA(const checkdata::TNodoStru& n, int s)
{
    return s == 0 ? n.Confinamento_Slu : s == 8 ? n.Confinamento_Slc : n.Confinamento_Sld;
}

// A joint off the fixed lines shows its number in the calculation model
// with "*" (and "CR" in a model with rigid-segment nodes).
std::string FiloNodoPGA(const nubrel::TInputMovra& m, const checkdata::TNodoStru& n, bool& nota)
{
    if (n.Nodo > m.FiliFissi.numFili()) {
        nota = true;
        const bool cr = m.DatiGenModello.StrutturaDatiGenerali.Opzioni.NodiConcioRigido != 0;
        return FormatoRel(cr ? "CR%d*" : "%d*", n.IndSef);
    }
    return FormatoRel("%d", n.Nodo);
}

} // namespace

void StampaTabellaVerificaNodi(int s, const nubrel::TInputMovra& m)
{
    // The joint records keep, for each principal stress, the ratio of the
    // resistance to the stress (a pure number), not the stress itself.
    const std::string sg = Rtf_Fs + "s" + Rtf_Ft;
    const auto tab = TabellaPGA({"Nodo", "Imp.", "Filo", "Tipo Ver.", "CC", "R" + sg + "Nt", "R" + sg + "Nc", "S", "CC",
                                 "R" + sg + "Nt", "R" + sg + "Nc", "S", "Esito"},
                                std::vector<int>(13, 800), true, m);
    std::vector<std::string> gruppi(13);
    gruppi[4] = "Direzione X";
    gruppi[8] = "Direzione Y";
    tab->Gruppi(std::move(gruppi), {true, true, true, false, true, true, true, false, true, true, true, false, false});
    tab->Apri();
    bool nota = false;
    ScorriRecordCapitolo<checkdata::TNodoStru>([&](checkdata::TNodoStru& n, int64_t i) {
        if (!PianoStampato(n.Piano))
            return;
        const checkdata::TNodoConfinato b = ConfinamentoPGA(n, s);
        // Strengthened joints have chapters of their own; steel nodes keep
        // their joints' ratios, demand over resistance, in a table of their
        // own.
        if (b.Cam.Presente || b.Frp.Presente || n.Mater() == checkdata::MatAcciaio)
            return;
        std::vector<std::string> riga(13);
        riga[0] = FormatoRel("%d", static_cast<int>(i + 1));
        riga[1] = NomePianoVer(m, n.Piano);
        riga[2] = FiloNodoPGA(m, n, nota);
        if (b.Eseguita) {
            const bool staffe = b.Arm.Considerata;
            riga[3] = staffe ? "Staffe" : "Tens.Cls";
            riga[4] = FormatoRel("%d", b.Arm.NumCombVerX);
            riga[5] = FormatoRel("%1.2f", b.Arm.SigNt_X + 0.0);
            riga[6] = staffe ? "-" : FormatoRel("%1.2f", b.Cls.SigNc_X + 0.0);
            riga[7] = CoeffPGA(b.CoeffSic_X);
            riga[8] = FormatoRel("%d", b.Arm.NumCombVerY);
            riga[9] = FormatoRel("%1.2f", b.Arm.SigNt_Y + 0.0);
            riga[10] = staffe ? "-" : FormatoRel("%1.2f", b.Cls.SigNc_Y + 0.0);
            riga[11] = CoeffPGA(b.CoeffSic_Y);
            const bool ko = b.Arm.CodeSnt_X != 0 || b.Cls.CodeSnc_X != 0 || b.Arm.CodeSnt_Y != 0 ||
                            b.Cls.CodeSnc_Y != 0;
            riga[12] = TestoEsitoRel(EsitoFlagRel(!ko));
            tab->RigaTesti(riga);
        } else if (b.Confinato) {
            std::vector<bool> unione(13);
            for (std::size_t c = 3; c < 12; ++c)
                unione[c] = true;
            riga[3] = "CONFINATO";
            tab->Riga(std::vector<TCellaRel>(riga.begin(), riga.end()), unione);
        }
    });
    tab->Chiudi();
    if (nota)
        vantor::StampaCr3("* numero nodo relativo alla numerazione del modello di calcolo.");
    RigaVuota(2);
}

namespace {

const checkdata::TPGALamda& PGALamdaNodoPGA(const checkdata::TNodoStru& n, int s)
{
    return s == 0 ? n.PGALamda_slv : s == 8 ? n.PGALamda_Slc : n.PGALamda_SldRes;
}

uint8_t StatoLimiteNodiPGA(int s)
{
    return static_cast<uint8_t>(s == 0 ? corlin::TV_SLV : s == 8 ? corlin::TV_SLC : corlin::TV_SLD);
}

// The solver nodes with a step row at the limit state (none when the file
// cannot be read: the table says so).
std::set<int32_t> NodiConPassiPGA(int s)
{
    std::set<int32_t> r;
    try {
        for (const auto& p : checkdata::LeggiPassiNodiAcciaio(checkdata::NomeFileTmp()))
            if (p.StatoLimite == StatoLimiteNodiPGA(s))
                r.insert(p.IndSef);
    } catch (const vantor::EMovra&) {
    }
    return r;
}

} // namespace

void StampaTabellaUnioniAcciaioPGA(int s, const nubrel::TInputMovra& m)
{
    const auto tab = TabellaPGA({"Nodo", "Imp.", "Filo", "Tipo", "Molt.", "Rapp.", "PGA", "Esito"},
                                std::vector<int>(8, 1000), true, m);
    // The steps the run checked each node at, one row each, from their own
    // file; without it (an older project), or unreadable (said), the
    // record's last step alone.
    const uint8_t stato = StatoLimiteNodiPGA(s);
    std::map<int32_t, std::map<float, checkdata::TPassoNodoAcciaio>> passi;
    try {
        for (const auto& p : checkdata::LeggiPassiNodiAcciaio(checkdata::NomeFileTmp()))
            if (p.StatoLimite == stato)
                passi[p.IndSef][p.Lamda] = p; // a step checked again: its last check
    } catch (const vantor::EMovra& e) {
        passi.clear();
        vantor::StampaCr3(e.Messaggio() + ": di ogni nodo è riportato l'ultimo passo.");
    }
    tab->Apri();
    bool nota = false;
    ScorriRecordCapitolo<checkdata::TNodoStru>([&](checkdata::TNodoStru& n, int64_t i) {
        if (!PianoStampato(n.Piano) || n.Mater() != checkdata::MatAcciaio)
            return;
        const checkdata::TNodoConfinato b = ConfinamentoPGA(n, s);
        const auto& l = PGALamdaNodoPGA(n, s);
        std::vector<checkdata::TPassoNodoAcciaio> righe;
        if (const auto it = passi.find(n.IndSef); it != passi.end())
            for (const auto& [lamda, p] : it->second)
                righe.push_back(p);
        // A node whose joints were never computed has only its steps' rows.
        if (!b.Eseguita && righe.empty())
            return;
        if (righe.empty())
            righe.push_back({n.IndSef, stato, b.CodErr, b.CoeffSic_X <= 1, b.CoeffSic_Y, b.CoeffSic_X});
        // The capacity on the first step that fails, where it was found.
        std::size_t capacita = righe.size() - 1;
        for (std::size_t k = 0; k < righe.size(); ++k)
            if (righe[k].Calcolata && !righe[k].Verificato) {
                capacita = k;
                break;
            }
        for (std::size_t k = 0; k < righe.size(); ++k) {
            const auto& p = righe[k];
            std::vector<std::string> riga(8);
            riga[0] = FormatoRel("%d", static_cast<int>(i + 1));
            riga[1] = NomePianoVer(m, n.Piano);
            riga[2] = FiloNodoPGA(m, n, nota);
            riga[3] = FormatoRel("%02d", static_cast<int>(p.Tipo));
            riga[4] = FormatoRel("%1.2f", p.Lamda + 0.0);
            // A step whose joint could not be computed: neither held nor
            // failed.
            riga[5] = p.Calcolata ? FormatoRel("%1.3f", p.Rapporto + 0.0) : std::string("-");
            riga[6] = p.Calcolata && k == capacita && l.Trovata(4) ? FormatoRel("%1.4f", l.VetPga[4])
                                                                    : std::string("-");
            riga[7] = p.Calcolata ? TestoEsitoRel(EsitoFlagRel(p.Rapporto <= 1)) : std::string("non calcolata");
            tab->RigaTesti(riga);
        }
    });
    tab->Chiudi();
    if (nota)
        vantor::StampaCr3("* numero nodo relativo alla numerazione del modello di calcolo.");
    RigaVuota(2);
}

void StampaVerificheNodiPGA(int s, const nubrel::TInputMovra& m)
{
    const std::string suff = SuffissoVerifichePGA(m, s, true);
    const bool ds = suff.rfind(" - PGA DS", 0) == 0;
    const char* base = ds       ? " Verifiche SLU - Verifica Nodo."
                       : s == 0 ? " Verifiche SLV - Verifica Nodo."
                       : s == 8 ? " Verifiche SLC - Verifica Nodo."
                                : " Verifiche SLD Res - Verifica Nodo.";
    StampaTitoloParagrafoNumerato(4, base + suff);
    const int id = s == 0 ? 257 : s == 8 ? 1025 : 2016;
    if (!RecordCapitoloUtilizzabili(m, id, ".NodiStru", "dei nodi",
                                    "Nessun nodo verificato per questo stato limite: verifica non eseguita.", [&] {
                                        return QualcheRecordVer<checkdata::TNodoStru>(
                                            [&](const auto& r) { return ConfinamentoPGA(r, s).Eseguita; });
                                    }))
        return;
    const int n = ++NumeroTabella;
    // The listing holds the table: the main report of a document list
    // refers to it.
    if (RimandoTabellaPGA(n))
        return;
    RigaPVer("Nodo\t\t: numerazione interna del nodo;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene il nodo considerato;");
    RigaPVer("Filo\t\t: filo fisso al quale appartiene il nodo considerato;");
    RigaPVer("Tipo Ver.\t: tipo di verifica effettuata:");
    RigaPVer("\t\t\tStaffe : effettuata considerando la sola armatura presente;");
    RigaPVer("\t\t\tTens.Cls : effettuata in base alla circolare esplicativa;");
    RigaRVer("R" + Rtf_Fs + "s" + Rtf_Ft + "Nt\t\t: resistenza a trazione del nodo diviso la tensione principale di "
             "trazione (Staffe: armatura fornita diviso richiesta).");
    RigaRVer("R" + Rtf_Fs + "s" + Rtf_Ft + "Nc\t\t: resistenza a compressione del nodo diviso la tensione principale "
             "di compressione.");
    vantor::StampaCr3("S\t\t: valore del coefficiente di sicurezza.");
    RigaVuota();
    const auto eseguito = [&](bool acciaio) {
        return QualcheRecordVer<checkdata::TNodoStru>([&](const auto& r) {
            return ConfinamentoPGA(r, s).Eseguita && (r.Mater() == checkdata::MatAcciaio) == acciaio;
        });
    };
    if (eseguito(false)) {
        vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
        StampaTabellaVerificaNodi(s, m);
    }
    // A steel node whose joints could not be computed at any step has its
    // steps' rows alone.
    const auto conPassi = NodiConPassiPGA(s);
    const bool passiAcciaio = !conPassi.empty() && QualcheRecordVer<checkdata::TNodoStru>([&](const auto& r) {
        return r.Mater() == checkdata::MatAcciaio && conPassi.count(r.IndSef) > 0;
    });
    if (!eseguito(true) && !passiAcciaio)
        return;
    // The stored joints of the steel nodes, checked as they are.
    RigaPVer("Nodi in acciaio: unioni di forza esistenti verificate senza riprogettarle alle azioni del passo.");
    RigaPVer("Tipo\t\t: tipo dell'unione che governa il nodo;");
    RigaPVer("Molt.\t\t: moltiplicatore dell'azione sismica dell'ultimo passo al quale il nodo è stato verificato;");
    RigaPVer("Rapp.\t\t: rapporto sollecitazione/resistenza massimo delle unioni del nodo a quel passo;");
    RigaPVer("PGA\t\t: PGA di capacità del nodo (g), dove il rapporto raggiunge 1 fra il passo verificato e "
             "quello non verificato (- : non raggiunta);");
    vantor::StampaCr3("Esito\t\t: non calcolata, quando un'unione del nodo non ha potuto essere calcolata a quel "
                      "passo (il nodo non è verificato).");
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".II");
    StampaTabellaUnioniAcciaioPGA(s, m);
}

// --- strengthened joints ------------------------------------------------------

namespace {

// A joint of the set holds results of a strengthening: FRP wrapping alone
// (`Frp` without `Cam`), or CAM straps with plates (`Cam`, which the CAM
// chapter alone lists).
bool NodoFrpPGA(const checkdata::TNodoConfinato& b) { return b.Frp.Presente && !b.Cam.Presente; }
bool NodoCamPGA(const checkdata::TNodoConfinato& b) { return static_cast<bool>(b.Cam.Presente); }

bool NodiRinforzatiPresentiPGA(int s, bool (*tipo)(const checkdata::TNodoConfinato&))
{
    return QualcheRecordVer<checkdata::TNodoStru>([&](const auto& r) {
        const checkdata::TNodoConfinato b = ConfinamentoPGA(r, s);
        return tipo(b) && (b.Eseguita || b.Confinato);
    });
}

// A joint confined by its beams needs no strength check: one cell from the
// fourth column to the last.
void RigaConfinatoPGA(TTabellaRel& tab, std::vector<std::string> riga)
{
    const std::size_t colonne = static_cast<std::size_t>(tab.Colonne());
    riga.resize(colonne);
    std::vector<bool> unione(colonne);
    for (std::size_t c = 3; c < colonne; ++c) {
        riga[c].clear();
        unione[c] = c + 1 < colonne;
    }
    riga[3] = "CONFINATO";
    tab.Riga(std::vector<TCellaRel>(riga.begin(), riga.end()), unione);
}

// The identity cells 0 to 2 of a joint's row: record, storey, grid line.
void IdentitaNodoPGA(std::vector<std::string>& riga, const nubrel::TInputMovra& m, const checkdata::TNodoStru& n,
                     int64_t i, bool& nota)
{
    riga[0] = FormatoRel("%d", static_cast<int>(i + 1));
    riga[1] = NomePianoVer(m, n.Piano);
    riga[2] = FiloNodoPGA(m, n, nota);
}

// A plate factor: "-" where the plates carry no demand (kept above 10000)
// or no number came out.
std::string CoeffPiastraPGA(float s)
{
    if (std::isnan(s) || s > 10000.0f)
        return "-";
    return FormatoRel("%f", s + 0.0);
}

// "V", or the mechanisms that failed: tension (T), compression (C).
std::string EsitoNodoCamPGA(uint8_t t, uint8_t c)
{
    if (t > 0 && c > 0)
        return "NV-CT";
    if (t > 0)
        return "NV-T";
    if (c > 0)
        return "NV-C";
    return "V";
}

// The head of a strengthened-joint chapter of the system `sistema` ("FRP",
// "CAM"): its numbered title (a set without a name of its own moves the
// index but prints none), the number of its table in `nt`, then whether
// the joints' records can be used with some joint of the system (`tipo`)
// checked; otherwise the chapter's one line `mancante` stands for it.
bool TestaNodiRinforzatiPGA(int s, const nubrel::TInputMovra& m, const char* sistema, int id,
                            const std::string& mancante, bool (*tipo)(const checkdata::TNodoConfinato&), int& nt)
{
    const char* ls = s == 0 ? " - SLV" : s == 8 ? " - SLC" : s == 1 ? " - SLD Res" : nullptr;
    vantor::IncrementaParagrafo(4);
    const std::string num = vantor::GeneraIndiceParagrafo();
    if (ls)
        StampaTitoloParagrafo(num + " Verifica Nodo " + sistema +
                              (TipoInterventoPGA(m) == 1 ? SuffissoVerifichePGA(m, s, false) : std::string(ls)));
    if (!RecordCapitoloUtilizzabili(m, id, ".NodiStru", "dei nodi", mancante,
                                    [&] { return NodiRinforzatiPresentiPGA(s, tipo); }))
        return false;
    nt = ++NumeroTabella;
    return true;
}

} // namespace

void StampaVerificaNodiFRP(int s, const nubrel::TInputMovra& m)
{
    int nt = 0;
    if (!TestaNodiRinforzatiPGA(s, m, "FRP", s == 0 ? 1113 : s == 8 ? 1085 : 2017,
                                "Nessun nodo rinforzato con FRP verificato per questo stato limite.", NodoFrpPGA, nt))
        return;
    // The main report of a document list refers to the listing's table,
    // which carries the number the reference names.
    if (RimandoTabellaPGA(nt))
        return;
    RigaPVer("Nodo\t\t: numerazione interna del pilastro;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Filo\t\t: filo fisso al quale appartiene l’asta considerata;");
    RigaPVer("ffDiag\t\t: resistenza unitaria fibra diagonale;");
    RigaPVer("ffN\t\t: resistenza unitaria fibre nodo;");
    RigaPVer("CC x\t\t: combinazione di carico lungo x locale;");
    RigaPVer("CC y\t\t: combinazione di carico lungo y locale;");
    RigaPVer("H0tamp x\t: azioni orizzontali da tamponamenti lungo x locale;");
    RigaPVer("H0tamp y\t: azioni orizzontali da tamponamenti lungo y locale;");
    RigaPVer("Ffx\t\t: forza agente sulle fibre lungo x locale;");
    RigaPVer("Ffy\t\t: forza agente sulle fibre lungo y locale;");
    RigaPVer("RDiag\t\t: valore resistente per meccanismo diagonale;");
    RigaPVer("RDiagRes x\t: resistenza delle fibre diagonali lungo x locale del nodo;");
    RigaPVer("RDiagRes y\t: resistenza delle fibre diagonali lungo y locale del nodo;");
    RigaPVer("RNodo x\t: valore resistente totale per meccanismo di trazione del nodo lungo x locale;");
    RigaPVer("RNodo y\t: valore resistente totale per meccanismo di trazione del nodo lungo y locale;");
    RigaPVer("SNodo x\t\t: coefficiente di sicurezza relativo al meccanismo di trazione del nodo lungo x locale;");
    RigaPVer("SNodo y\t\t: coefficiente di sicurezza relativo al meccanismo di trazione del nodo lungo y locale;");
    RigaPVer("");
    vantor::StampaCr3("Tabella " + std::to_string(nt) + ".I");
    constexpr int nc = 19;
    const std::vector<int> w = {500, 600, 450, 600, 500, 450, 450, 700, 700, 700,
                                700, 700, 700, 700, 700, 700, 500, 500, 500};
    const std::vector<std::string> t = {"Nodo",          "Imp.",          "Filo",        "ffDiag [MPa]", "ffN [MPa]",
                         "CcX",           "CcY",           "H0tampX [daN]", "H0tampY [daN]", "FfX [daN]",
                         "FfY [daN]",     "RDiag [daN]",   "RDiagX [daN]", "RDiagY [daN]", "RNodo x [daN]",
                         "RNodo y [daN]", "Sx",            "Sy",          "Esito"};
    bool nota = false;
    std::unique_ptr<TTabellaRel> tab;
    ScorriRecordCapitolo<checkdata::TNodoStru>([&](checkdata::TNodoStru& n, int64_t i) {
        if (!PianoStampato(n.Piano))
            return;
        const checkdata::TNodoConfinato b = ConfinamentoPGA(n, s);
        if (!NodoFrpPGA(b))
            return;
        if (!tab) {
            tab = TabellaPGA(t, w, false, m);
            tab->Apri();
        }
        std::vector<std::string> riga(nc);
        IdentitaNodoPGA(riga, m, n, i, nota);
        if (b.Eseguita) {
            const auto& f = b.Frp;
            const bool diag = f.PresenteDiag;
            riga[3] = FormatoRel("%1.1f", f.ffrp_M1 + 0.0);
            riga[4] = FormatoRel("%1.1f", f.ffrp_M2 + 0.0);
            riga[5] = FormatoRel("%d", b.Arm.NumCombVerX);
            riga[6] = FormatoRel("%d", b.Arm.NumCombVerY);
            riga[7] = FormatoRel("%1.1f", f.H0x + 0.0);
            riga[8] = FormatoRel("%1.1f", f.H0y + 0.0);
            riga[9] = FormatoRel("%1.1f", f.Fdx + 0.0);
            riga[10] = FormatoRel("%1.1f", f.Fdy + 0.0);
            riga[11] = diag ? FormatoRel("%1.1f", f.Rd_M1 + 0.0) : "-";
            riga[12] = diag ? FormatoRel("%1.1f", f.Rd_ResX + 0.0) : "-";
            riga[13] = diag ? FormatoRel("%1.1f", f.Rd_ResY + 0.0) : "-";
            riga[14] = FormatoRel("%1.1f", f.RdX_M2 + 0.0);
            riga[15] = FormatoRel("%1.1f", f.RdY_M2 + 0.0);
            riga[16] = FormatoRel("%f", f.Csx_M2 + 0.0);
            riga[17] = FormatoRel("%f", f.Csy_M2 + 0.0);
            // The diagonal mechanism's factors count also where its cells
            // show "-"; a factor that is not a number fails.
            riga[18] = TestoEsitoRel(EsitoInsiemeRel({EsitoCoefficienteRel(f.Csx_M1), EsitoCoefficienteRel(f.Csy_M1),
                                                      EsitoCoefficienteRel(f.Csx_M2), EsitoCoefficienteRel(f.Csy_M2)}));
            tab->RigaRtf(std::vector<TCellaRel>(riga.begin(), riga.end()));
        } else if (b.Confinato) {
            RigaConfinatoPGA(*tab, riga);
        }
    });
    if (tab)
        tab->Chiudi();
    else
        ImpostaCarattereTesto();
    if (nota)
        vantor::StampaCr3("* numero nodo relativo alla numerazione del modello di calcolo.");
    RigaVuota(2);
}

void StampaVerificaNodiCAM(int s, const nubrel::TInputMovra& m)
{
    int nt = 0;
    if (!TestaNodiRinforzatiPGA(s, m, "CAM", s == 0 ? 1405 : s == 8 ? 1406 : 2018,
                                "Nessun nodo rinforzato con il sistema CAM verificato per questo stato limite.",
                                NodoCamPGA, nt))
        return;
    // First pass: which ranges the chapter has.
    bool elastico = false, plastico = false;
    {
        ScorriRecordCapitolo<checkdata::TNodoStru>([&](checkdata::TNodoStru& n, int64_t i) {
            if (!PianoStampato(n.Piano))
                return;
            const checkdata::TNodoConfinato b = ConfinamentoPGA(n, s);
            if (b.Eseguita && b.Cam.Presente) {
                elastico = elastico || b.Cam.tipover == 1;
                plastico = plastico || b.Cam.tipover == 2;
            }
        });
    }
    // The main report of a document list refers to the listing's tables,
    // one per range, numbered as the listing numbers them.
    if (!StampaTabulati) {
        int j = 0;
        for (const bool presente : {elastico, plastico})
            if (presente)
                RigaPVer("Vedi tabella " + std::to_string(nt) + "." + std::to_string(++j));
        RigaVuota(2);
        return;
    }
    const std::string sg = Rtf_Fs + "s" + Rtf_Ft;
    int k = 0;
    auto tabella = [&](int tipo) {
        const bool el = tipo == 1;
        const std::string tab = el ? "\t\t" : "\t\t\t";
        if (!el) {
            RigaVuota();
            ImpostaCarattereTesto();
        }
        vantor::StampaGenCr3(vantor::Rtf_B1 + (el ? "- Campo Elastico -" : "- Campo Plastico -") + vantor::Rtf_B0);
        vantor::StampaCr3("");
        RigaPVer("Nodo" + tab + ": numerazione interna del nodo;");
        RigaPVer("Imp." + tab + ": impalcato al quale appartiene il nodo considerato;");
        RigaPVer("Filo" + tab + ": filo fisso al quale appartiene il nodo considerato;");
        RigaPVer("CC" + tab + ": combinazione di carico;");
        RigaPVer("N" + tab + ": sforzo normale agente sul nodo alla base del pilastro;");
        RigaPVer("Vn" + tab + ": taglio agente sul nodo alla base del pilastro;");
        RigaPVer("Ttravi" + tab + ": risultante della trazione delle travi che concorrono al nodo alla base del pilastro;");
        RigaPVer("Vjbd" + tab + ": azione risultante sul nodo alla base del pilastro;");
        RigaPVer("Coeff. sic. piastra (V)\t: coefficiente di sicurezza della piastra di rinforzo- Taglio;");
        RigaPVer("Coeff. sic. piastra (M)\t: coefficiente di sicurezza della piastra di rinforzo- Flessione;");
        if (el) {
            // The joint records keep, for each principal stress, the ratio
            // of the resistance to the stress, as for the joints without
            // strengthening.
            RigaRVer("R" + sg + "Nt\t\t: resistenza a trazione del nodo diviso la tensione principale di trazione;");
            RigaRVer("R" + sg + "Nc\t\t: resistenza a compressione del nodo diviso la tensione principale di "
                     "compressione;");
        } else {
            RigaPVer("Coeff. sic. compress.\t: coefficiente di sicurezza della verifica 7.4.8 delle N.T.C.;");
            RigaPVer("Coeff. sic. trazione\t: coefficiente di sicurezza delle verifiche 7.4.11-7.4.12  delle N.T.C.;");
        }
        RigaPVer("S" + tab + ": coefficiente di sicurezza minimo del nodo;");
        RigaPVer("Esito\t\t: esito della verifica:");
        RigaPVer("\t\t\tV =\t VERIFICATO");
        RigaPVer("\t\t\tNV-C =\t NON VERIFICATO per meccanismo a compressione");
        RigaPVer("\t\t\tNV-T =\t NON VERIFICATO per meccanismo a trazione");
        RigaPVer("\t\t\tNV-CT = NON VERIFICATO per meccanismo a compressione e meccanismo a trazione");
        RigaPVer("");
        ++k;
        RigaPVer("Tabella " + std::to_string(nt) + "." + std::to_string(k));
        constexpr int nc = 15;
        const std::vector<std::string> t = {"Nodo",
                                   "Imp.",
                                   "Filo",
                                   "Direzione",
                                   "CC",
                                   "N [daN]",
                                   "Vn [daN]",
                                   "Ttravi [daN]",
                                   "Vjbd [daN]",
                                   "Coeff. sic. piastra (V)",
                                   "Coeff. sic. piastra (M)",
                                   el ? "R" + sg + "Nt" : std::string("Coeff. sic. compress."),
                                   el ? "R" + sg + "Nc" : std::string("Coeff. sic. trazione"),
                                   "S",
                                   "Esito"};
        bool nota = false;
        const auto tb = TabellaPGA(t, std::vector<int>(nc, 700), false, m);
        tb->Apri();
        ScorriRecordCapitolo<checkdata::TNodoStru>([&](checkdata::TNodoStru& n, int64_t i) {
            if (!PianoStampato(n.Piano))
                return;
            const checkdata::TNodoConfinato b = ConfinamentoPGA(n, s);
            if (!b.Cam.Presente)
                return;
            std::vector<std::string> riga(nc);
            if (b.Eseguita && b.Cam.tipover == tipo) {
                IdentitaNodoPGA(riga, m, n, i, nota);
                for (int dir = 0; dir < 2; ++dir) {
                    const bool x = dir == 0;
                    if (!x)
                        for (std::size_t c = 0; c <= 2; ++c)
                            riga[c].clear();
                    riga[3] = x ? "X" : "Y";
                    riga[4] = FormatoRel("%d", x ? b.Arm.NumCombVerX : b.Arm.NumCombVerY);
                    riga[5] = FormatoRel("%f", (x ? b.N_X : b.N_Y) + 0.0);
                    riga[6] = FormatoRel("%f", (x ? b.Vn_X : b.Vn_Y) + 0.0);
                    riga[7] = FormatoRel("%f", (x ? b.Ttravi_X : b.Ttravi_Y) + 0.0);
                    riga[8] = FormatoRel("%f", (x ? b.Cam.Vjbd_X : b.Cam.Vjbd_Y) + 0.0);
                    riga[9] = CoeffPiastraPGA(x ? b.Cam.S_PiasV_X : b.Cam.S_PiasV_Y);
                    riga[10] = CoeffPiastraPGA(x ? b.Cam.S_PiasM_X : b.Cam.S_PiasM_Y);
                    const float nt_ = x ? b.Arm.SigNt_X : b.Arm.SigNt_Y, nc_ = x ? b.Cls.SigNc_X : b.Cls.SigNc_Y;
                    riga[11] = FormatoRel("%f", (el ? nt_ : nc_) + 0.0);
                    riga[12] = FormatoRel("%f", (el ? nc_ : nt_) + 0.0);
                    riga[13] = FormatoRel("%f", (x ? b.CoeffSic_X : b.CoeffSic_Y) + 0.0);
                    riga[14] = x ? EsitoNodoCamPGA(b.Arm.CodeSnt_X, b.Cls.CodeSnc_X)
                                       : EsitoNodoCamPGA(b.Arm.CodeSnt_Y, b.Cls.CodeSnc_Y);
                    tb->RigaTesti(riga);
                }
            } else if (!b.Eseguita && b.Confinato) {
                IdentitaNodoPGA(riga, m, n, i, nota);
                RigaConfinatoPGA(*tb, riga);
            }
        });
        tb->Chiudi();
        if (nota)
            vantor::StampaCr3("* numero nodo relativo alla numerazione del modello di calcolo.");
    };
    if (elastico)
        tabella(1);
    if (plastico)
        tabella(2);
    ImpostaCarattereTesto();
    RigaVuota(2);
}

// --- driver ------------------------------------------------------------------

namespace {

struct TRigaPGA {
    int id;       // paragraph of the block
    int padre;    // 0, or the paragraph that must be ticked too
    const char* stato;
    void (*scrittore)(int, const nubrel::TInputMovra&);
};

// The list of the foundation beams with enlargements, once a document,
// before the first of their chapters.
void ListaRingrossiFondazionePGA(const nubrel::TInputMovra& m)
{
    if (ListaTraviRingrossiStampata)
        return;
    StampaTraviRingrossiCA(1, m, false);
    ListaTraviRingrossiStampata = true;
}

void IntroFondazioniPGA(int, const nubrel::TInputMovra&)
{
    StampaTitoloParagrafoNumerato(4, " Verifiche Travi di Fondazione in C.A. .");
    StampaRigaFormattata("Qui di seguito vengono riportate le tabelle riportanti i risultati delle verifiche relative "
                         "alle travi di fondazione della struttura.",
                         false, 3);
    vantor::StampaCr3("");
}

// The rows of one block, by the ids of the SLV block; the SLC and SLD Res
// twins come from `GemelliPGA`.
const std::vector<TRigaPGA>& RighePGA()
{
    static const std::vector<TRigaPGA> r = {
        {555, 0, "Verifica Nodi...",
         [](int, const nubrel::TInputMovra&) { StampaTitoloParagrafoNumerato(3, " Verifiche Nodi."); }},
        {257, 555, "Pilastri C.A. - Verifica Nodo....", StampaVerificheNodiPGA},
        {1113, 555, "Pilastri C.A. - Verifica Nodo FRP....", StampaVerificaNodiFRP},
        {1405, 555, "Pilastri C.A. - Verifica Nodo CAM....", StampaVerificaNodiCAM},
        {106, 0, "Verifica Aste", StampaTitoloVerificheAstePGA},
        {107, 106, "Verifica Pilastri...", [](int, const nubrel::TInputMovra& m) { StampaTitoloPilastri(m); }},
        {108, 107, "Verifica Pilastri in C.A....", [](int, const nubrel::TInputMovra& m) { StampaIntroVerifichePilastriCA(m); }},
        {109, 108, "", StampaVerificheFlessionePilastriPGA},
        {1110, 108, "Pilastri C.A. - Flessioni Composte Rette FRP....", StampaFlessionePilastriFRP},
        {1092, 108, "Pilastri C.A. - Flessioni Composte Rette Incamiciature acciaio....", StampaFlessionePilastriIncamiciatura},
        {1691, 108, "Pilastri C.A. - Flessioni Composte Pilastri CAM....", StampaFlessionePilastriCAM},
        {1290, 108, "Pilastri C.A. - Flessione Composta Deviata Pilastri con Ringrossi in CA....",
         StampaFlessionePilastriRingrossiCA},
        {266, 108, "Pilastri C.A. - Capacità Deformazione DS....", StampaCapacitaDeformazionePilastri},
        {2096, 108, "Pilastri C.A. Rinforzati - Capacità Deformazione....", StampaCapacitaDeformazionePilastriRinforzati},
        {110, 108, "Pilastri C.A. - Verifica a Taglio....", StampaVerificheTaglioPilastriPGA},
        {2075, 108, "Pilastri C.A. - Verifica a Taglio.... in condizioni cicliche", StampaVerificheTaglioCiclicoPilastriPGA},
        {1112, 108, "Pilastri C.A. - Verifica a Taglio FRP....", StampaTaglioPilastriFRP},
        {1094, 108, "Pilastri C.A. - Verifica a Taglio Incamiciature acciaio....", StampaTaglioPilastriIncamiciatura},
        {1298, 108, "Pilastri C.A. - Verifica a Taglio CAM....",
         [](int s, const nubrel::TInputMovra& m) { StampaTaglioPilastriCAM(0, s, m); }},
        {2076, 108, "Pilastri C.A. - Verifica a Taglio CAM in condizioni cicliche....",
         [](int s, const nubrel::TInputMovra& m) { StampaTaglioPilastriCAM(1, s, m); }},
        {1291, 108, "Pilastri C.A. - Verifica a Taglio Pilastri con Ringrossi in CA....", StampaTaglioPilastriRingrossiCA},
        // The damage-limit checks the SLV run made of the columns, kept
        // beside the ultimate ones in block 0 of their records, as the
        // spans' below.
        {450, 108, "", [](int, const nubrel::TInputMovra& m) { StampaVerificheSLDFlessionePilastri(m); }},
        {455, 108, "Pilastri C.A. - Taglio...", [](int, const nubrel::TInputMovra& m) { StampaVerificheSLDTaglioPilastri(m); }},
        {120, 106, "Verifica Travi Elevazione...", [](int, const nubrel::TInputMovra& m) { StampaTitoloTraviElevazione(m); }},
        {121, 120, "Verifica Travi C.A....", [](int, const nubrel::TInputMovra& m) { StampaIntroVerificheTraviElevazione(m); }},
        {122, 121, "Travi C.A. - Verifica a Flessione Composta....",
         [](int s, const nubrel::TInputMovra& m) { StampaVerificheFlessioneTraviPGA(s, 0, m); }},
        {1114, 121, "Travi C.A. - Verifica a Flessione Composta FRP....",
         [](int s, const nubrel::TInputMovra& m) { StampaFlessioneTraviFRP(s, 0, m); }},
        {1350, 121, "Travi C.A. - Verifica a Flessione Composta CAM....", StampaFlessioneTraviCAM},
        {1292, 121, "Travi C.A. - Verifica a Flessione Composta Travi con Ringrossi in CA....",
         [](int s, const nubrel::TInputMovra& m) { StampaFlessioneTraviRingrossiCA(s, 0, m); }},
        {262, 121, "Travi di Elevazione C.A - Capacità Deformazione DS....",
         [](int s, const nubrel::TInputMovra& m) { StampaCapacitaDeformazioneTravi(s, 0, m); }},
        {2099, 121, "Travi di Elevazione C.A. Rinforzate FRP - Capacità Deformazione....",
         [](int s, const nubrel::TInputMovra& m) { StampaCapacitaDeformazioneTraviRinforzate(s, 0, m); }},
        {123, 121, "Travi C.A. - Verifica a Taglio....",
         [](int s, const nubrel::TInputMovra& m) { StampaVerificheTaglioTraviPGA(s, 0, m); }},
        {2074, 121, "Travi C.A. - Verifica a Taglio.... in condizioni cicliche", StampaVerificheTaglioCiclicoTraviPGA},
        {1116, 121, "Travi C.A. - Verifica a Taglio FRP....", [](int s, const nubrel::TInputMovra& m) { StampaTaglioTraviFRP(s, 0, m); }},
        {1351, 121, "Travi C.A. - Verifica a Taglio CAM....",
         [](int s, const nubrel::TInputMovra& m) { StampaTaglioTraviCAM(0, s, m); }},
        {2079, 121, "Travi C.A. - Verifica a Taglio CAM in condizioni cicliche....",
         [](int s, const nubrel::TInputMovra& m) { StampaTaglioTraviCAM(1, s, m); }},
        {1293, 121, "Travi C.A. - Verifica a Taglio Travi con Ringrossi in CA....",
         [](int s, const nubrel::TInputMovra& m) { StampaTaglioTraviRingrossiCA(s, 0, m); }},
        // The damage-limit checks the SLV run made of the spans, kept beside
        // the ultimate ones in block 0 of their records: the new design's
        // chapters, which read them there (the SLD Res block reads block 2,
        // which only a PGA run fills).
        {451, 121, "Travi C.A. - Verifica a Flessione Composta....",
         [](int, const nubrel::TInputMovra& m) { StampaVerificheSLDFlessioneTravi(0, m, StampaTabulati); }},
        {456, 121, "Travi C.A. - Verifica a Taglio....",
         [](int, const nubrel::TInputMovra& m) { StampaVerificheSLDTaglioTraviElevazione(m, StampaTabulati); }},
        // Timber and steel members of an existing building: their checks
        // keep one block per limit state, read by the set's number.
        {114, 106, "Verifica Pilastri in Legno...",
         [](int s, const nubrel::TInputMovra& m) { StampaVerificheAsteLegno(s, m, StampaTabulati); }},
        {135, 106, "Aste in acciaio...", [](int, const nubrel::TInputMovra& m) { StampaTitoloAsteAcciaio(m); }},
        {1100, 135, "Verifica aste in acciaio...",
         [](int s, const nubrel::TInputMovra& m) { StampaVerificheGenerichePilastriAcciaio(s, m, StampaTabulati); }},
        {136, 106, "Verifica Travi Fondazione C.A....", IntroFondazioniPGA},
        {137, 136, "Travi Fondazione C.A. - Verifica a Flessione Composta....",
         [](int s, const nubrel::TInputMovra& m) { StampaVerificheFlessioneTraviPGA(s, 1, m); }},
        {1117, 136, "Travi Fondazione C.A. - Verifica a Flessione Composta FRP....",
         [](int s, const nubrel::TInputMovra& m) { StampaFlessioneTraviFRP(s, 1, m); }},
        {1355, 136, "Travi Fondazione C.A. - Verifica a Flessione Composta CAM....", StampaFlessioneTraviFondazioneCAM},
        {1401, 136, "Travi Fondazione C.A. - Verifica a Flessione Composta Travi con Ringrossi in CA....",
         [](int s, const nubrel::TInputMovra& m) {
             ListaRingrossiFondazionePGA(m);
             StampaFlessioneTraviRingrossiCA(s, 1, m);
         }},
        {264, 136, "Travi Fondazione C.A. - Capacità Deformazione DS....",
         [](int s, const nubrel::TInputMovra& m) { StampaCapacitaDeformazioneTravi(s, 1, m); }},
        {1118, 136, "Travi Fondazione C.A. Rinforzate FRP - Capacità Deformazione....",
         [](int s, const nubrel::TInputMovra& m) { StampaCapacitaDeformazioneTraviRinforzate(s, 1, m); }},
        {138, 136, "Travi Fondazione C.A. - Verifica a Taglio....",
         [](int s, const nubrel::TInputMovra& m) { StampaVerificheTaglioTraviPGA(s, 1, m); }},
        {1119, 136, "Travi Fondazione C.A. - Verifica a Taglio FRP....", [](int s, const nubrel::TInputMovra& m) { StampaTaglioTraviFRP(s, 1, m); }},
        {1356, 136, "Travi Fondazione C.A. - Verifica a Taglio CAM....",
         [](int s, const nubrel::TInputMovra& m) { StampaTaglioTraviFondazioneCAM(0, s, m); }},
        {2082, 136, "Travi Fondazione C.A. - Verifica a Taglio CAM in condizioni cicliche....",
         [](int s, const nubrel::TInputMovra& m) { StampaTaglioTraviFondazioneCAM(1, s, m); }},
        {1402, 136, "Travi Fondazione C.A. - Verifica a Taglio Travi con Ringrossi in CA....",
         [](int s, const nubrel::TInputMovra& m) {
             ListaRingrossiFondazionePGA(m);
             StampaTaglioTraviRingrossiCA(s, 1, m);
         }},
        {452, 136, "Travi Fondazione C.A. - Verifica a Flessione Composta....",
         [](int, const nubrel::TInputMovra& m) { StampaVerificheSLDFlessioneTravi(1, m, StampaTabulati); }},
        {457, 136, "Travi Fondazione C.A. - Verifica a Taglio....",
         [](int, const nubrel::TInputMovra& m) { StampaVerificheTaglioTraviFondazione(m, 2, StampaTabulati); }},
        // The plates of the block, one level up from a new design's.
        // The regular concrete walls' chord rotation.
        {278, 0, "Verifica Pareti....", StampaTitoloVerificheParetiPGA},
        {279, 278, "Verifica Pareti C.A....", StampaVerificaParetiPGA},
        {199, 278, "Verifica Pareti in Muratura....",
         [](int s, const nubrel::TInputMovra& m) { StampaVerificaParetiMuratura(static_cast<uint8_t>(s), m, StampaTabulati); }},
        {145, 0, "Verifica Piastre....", [](int, const nubrel::TInputMovra&) { StampaTitoloVerificaPiastre(); }},
        {164, 145, "Verifica Piastre - Dati Generali",
         [](int, const nubrel::TInputMovra& m) { StampaDatiGeneraliPiastre(4, m, StampaTabulati); }},
        {165, 145, "Verifica Piastre - Flessione",
         [](int s, const nubrel::TInputMovra& m) { StampaVerificheFlessionePiastre(4, static_cast<uint8_t>(s), m, StampaTabulati); }},
        {166, 145, "Verifica Piastre - Taglio",
         [](int s, const nubrel::TInputMovra& m) { StampaVerificheTaglioPiastre(4, static_cast<uint8_t>(s), m, StampaTabulati); }},
    };
    return r;
}

// The SLC and SLD Res ids of an SLV id.
int GemelloPGA(int id, int s)
{
    struct G {
        int slv, slc, sldr;
    };
    static const G g[] = {{555, 556, 2015}, {257, 1025, 2016}, {1113, 1085, 2017}, {1405, 1406, 2018}, {106, 1019, 2019}, {107, 1020, 2020}, {108, 1021, 2021}, {109, 1022, 2022}, {1110, 1082, 2023}, {1092, 1096, 2024}, {1691, 0, 0},
                          {110, 1024, 2029}, {1112, 1084, 2030}, {1094, 1098, 2031}, {1298, 1299, 2032}, {2076, 2077, 2078}, {1290, 1294, 2025}, {1291, 1295, 2033}, {120, 1036, 2037}, {121, 1037, 2038}, {122, 1038, 2039}, {1114, 1086, 2040}, {1292, 1296, 2042}, {1293, 1297, 2048}, {1401, 1403, 2056}, {1402, 1404, 2061}, {1350, 1352, 2041}, {1117, 1089, 2055},
                          {123, 1040, 2045}, {1116, 1088, 2046}, {1351, 1353, 2047}, {2079, 2080, 2081}, {1119, 0, 0}, {1355, 0, 0}, {1356, 0, 0}, {2082, 0, 0}, {2074, 0, 0}, {2075, 0, 0}, {450, 0, 0}, {455, 0, 0}, {451, 0, 0}, {456, 0, 0}, {452, 0, 0}, {457, 0, 0}, {114, 1026, 2034}, {135, 1027, 2035}, {1100, 1029, 2036}, {136, 1052, 2053}, {266, 1023, 2026}, {2096, 2097, 2098}, {262, 1039, 2043}, {2099, 2100, 2101}, {264, 1054, 2057}, {1118, 1090, 2058}, {137, 1053, 2054}, {138, 1055, 2059},
                          {278, 1056, 2062}, {279, 1057, 2063}, {199, 1058, 2064},
                          {145, 1059, 2065}, {164, 1060, 2066}, {165, 1061, 2067}, {166, 1062, 2068}};
    for (const auto& x : g)
        if (x.slv == id)
            return s == 0 ? x.slv : s == 8 ? x.slc : x.sldr;
    return id;
}

std::string StatoRigaPGA(const TRigaPGA& r, int s, const nubrel::TInputMovra& m)
{
    if (r.id == 106) {
        const char* ls = CodiceNormaVer(m) == vantor::TNormativa::Eurocodici ? "DS" : s == 0 ? "SLV" : s == 8 ? "SLC" : "SLD Res";
        return std::string("Verifica Aste ") + ls + "....";
    }
    if (r.id == 266 && s != 0) {
        const char* ls = s == 8 ? "SLC" : "SLD Res";
        return std::string("Pilastri C.A. - Capacità Deformazione ") + ls + "....";
    }
    if (r.id == 109 || r.id == 450)
        return FlessioneRettaPilastriVer() ? "Pilastri C.A. - Flessioni Composte Rette...."
                                           : "Pilastri C.A. - Flessione Composta Deviata....";
    return r.stato;
}

void ScriviBloccoPGA(int s, const nubrel::TInputMovra& m)
{
    for (const auto& r : RighePGA()) {
        if (RelazioneInterrotta())
            return;
        if (r.padre != 0 && !ParagrafoSelezionato(GemelloPGA(r.padre, s), false))
            continue;
        const int id = GemelloPGA(r.id, s);
        if (!ParagrafoSelezionato(id, true))
            continue;
        if (MostraStatoRelazione)
            MostraStatoRelazione(StatoRigaPGA(r, s, m));
        r.scrittore(s, m);
        StampaImmaginiParagrafo(id);
    }
}

} // namespace

void StampaTitoloStatiLimitePGA(int s, const nubrel::TInputMovra& m)
{
    vantor::IncrementaParagrafo(2);
    const std::string n = vantor::GeneraIndiceParagrafo();
    const vantor::TNormativa norma = CodiceNormaVer(m);
    const char* t = norma != vantor::TNormativa::DM2008 && norma != vantor::TNormativa::DM2018 ? " Stati Limite DS."
                    : s == 0                 ? " Stati Limite SLV."
                    : s == 8                 ? " Stati Limite SLC."
                    : s == 1                 ? " Stati Limite SLD Res."
                                             : nullptr;
    if (t)
        StampaTitoloParagrafo(n + t);
    vantor::StampaBold = false;
    vantor::StampaCr3("Di seguito saranno riportati i seguenti diagrammi:");
    vantor::StampaCr3("");
    for (const char* r : {"\t- Cinematismi nodali;", "\t- Sforzo Normale;", "\t- Momento Torcente;",
                          "\t- Momento Flettente X-Z;", "\t- Taglio X-Z;", "\t- Momento Flettente X-Y;",
                          "\t- Taglio X-Y;"})
        vantor::StampaCr3(r);
    // The member diagrams of the set are computed once here and shared by
    // the six diagram chapters of the block.
    if (s == 0 || s == 8 || s == 1) {
        if (MostraStatoRelazione)
            MostraStatoRelazione(std::string("Calcolo Sollecitazioni Aste ") +
                                 (CodiceNormaVer(m) == vantor::TNormativa::Eurocodici ? "DS" : s == 0 ? "SLV" : s == 8 ? "SLC" : "SLD"));
        PreparaDiagrammiAstePGA(s);
    }
}

void ScriviRisultatiBloccoPGA(int s, const nubrel::TInputMovra& m)
{
    for (int idSLV : IdRisultatiPGA()) {
        if (RelazioneInterrotta())
            return;
        const int id = GemelloRisultatoPGA(idSLV, s);
        if (id == 0 || !ParagrafoSelezionato(id, true))
            continue;
        if (MostraStatoRelazione)
            MostraStatoRelazione(StatoRisultatoPGA(idSLV, s));
        ScrittoreRisultatoPGA(idSLV)(s, m, StampaTabulati);
        StampaImmaginiParagrafo(id);
    }
}

const std::vector<int>& ParagrafiVerifichePGA()
{
    static const std::vector<int> v = [] {
        std::vector<int> ids = {1007, 2004};
        for (int s : {0, 8, 1}) {
            if (s != 0)
                for (int r : IdRisultatiPGA())
                    if (GemelloRisultatoPGA(r, s) != 0)
                        ids.push_back(GemelloRisultatoPGA(r, s));
            for (const auto& r : RighePGA())
                if (GemelloPGA(r.id, s) != 0)
                    ids.push_back(GemelloPGA(r.id, s));
        }
        return ids;
    }();
    return v;
}

bool ParagrafoVerifichePGAConScrittore(int id)
{
    const auto& v = ParagrafiVerifichePGA();
    return std::find(v.begin(), v.end(), id) != v.end();
}

void ScriviCapitoliVerifichePGA(const nubrel::TInputMovra& m)
{
    ScriviBloccoPGA(0, m);
    // The SLC and SLD Res blocks open with their limit state's heading.
    for (auto [radice, s] : {std::pair{1007, 8}, std::pair{2004, 1}}) {
        if (RelazioneInterrotta())
            return;
        if (!ParagrafoSelezionato(radice, true))
            continue;
        if (MostraStatoRelazione)
            MostraStatoRelazione("");
        StampaTitoloStatiLimitePGA(s, m);
        RigaVuota(2);
        StampaImmaginiParagrafo(radice);
        ScriviRisultatiBloccoPGA(s, m);
        ScriviBloccoPGA(s, m);
    }
}

} // namespace report
