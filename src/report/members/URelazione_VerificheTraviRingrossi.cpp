// The chapters of the existing beam spans of an assessed building that carry
// a reinforced-concrete enlargement of the section or resin injected under
// the foundation: the list of such spans with their strengthening types, and
// their bending and shear checks, from the block of the limit-state set in
// the span records. The spans without strengthening have the plain tables of
// the assessment; the FRP and CAM spans their own chapters.
#include "report/results/URelazione_ValoriPGA.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_Verifiche_Interno.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace report {

bool ListaTraviRingrossiStampata = false;

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;
using vantor::Rtf_P0;
using vantor::Rtf_P1;
using MCRg = checkdata::TCampata_Mat_CA;
using TGRg = checkdata::TCampataTaglioSLU;
using PFRg = checkdata::TCampataPreFleSLU;

// Stirrup-block fields (mm, N).
constexpr std::size_t DStaffeRg = 0, VsdZRg = 8, VsdXRg = 12, ASagRg = 16, LTrattoRg = 20, VrdZRg = 24, VrdXRg = 28,
                      CoefSicXRg = 36, CoefSicZRg = 40, CotTetaRg = 178;

std::string SubRg(const char* a, const char* b, const char* c = "")
{
    return std::string(a) + Rtf_P1 + b + Rtf_P0 + c;
}

int IdAllRg(const checkdata::TCampata& c) { return c.Mat_CA.V().Get<int32_t>(MCRg::Id_All); }
int IdResRg(const checkdata::TCampata& c) { return c.Mat_CA.V().Get<int32_t>(MCRg::Id_Res); }

// A strengthening type of the model by its number from 1; a number outside
// the model's list is a damaged record.
const vantor2::Consolidamento_Record& TipoConsolidamentoRg(const nubrel::TInputMovra& m, int id)
{
    const auto& e = m.EditorConsolidamenti;
    if (id < 1 || id > e.Conta())
        vantor::LanciaRangeError(id, 1, e.Conta());
    return e.Tipo(id - 1);
}

// The name the chapters print: the enlargement's, replaced by the resin's
// when the span has both.
std::string NomeConsolidamentoRg(const checkdata::TCampata& c, const nubrel::TInputMovra& m)
{
    std::string n;
    if (IdAllRg(c) > 0)
        n = TipoConsolidamentoRg(m, IdAllRg(c)).get_Testo1();
    if (IdResRg(c) > 0)
        n = TipoConsolidamentoRg(m, IdResRg(c)).get_Testo1();
    return n;
}

// A concrete span of the family (foundation beams by their shape letter)
// with an enlargement or a resin injection.
bool CampataRingrossiRg(const checkdata::TCampata& c, int fondazione)
{
    if (c.Mater != checkdata::MatCA || c.eSer() || c.ePremoTbs())
        return false;
    if ((fondazione == 1) != (FormaTipologia(c.Forma) == TFormaTipologia::Fondazione))
        return false;
    return IdAllRg(c) > 0 || IdResRg(c) > 0;
}

// A span with FRP shear strengthening at an end has the FRP chapters.
bool SenzaFrpTaglioRg(const checkdata::TCampata& c, int ls)
{
    const auto t = c.Mat_CA.Taglio(ls);
    return !t.Bool(TGRg::Frp_Ei) && !t.Bool(TGRg::Frp_Ef);
}

std::vector<TCellaRel> IdentitaRg(const checkdata::TCampata& c, int64_t i, const nubrel::TInputMovra& m)
{
    std::string aste;
    ElencoNumeriAste(c.Aste, m, aste);
    return {TCellaRel::Intero(i + 1), aste, NomePianoVer(m, c.Piano), FormatoRel("%d-%d", c.Ni, c.Nf),
            TCellaRel::Intero(c.Tipologia)};
}

// The records hold a span of the chapter checked at the set.
bool CampateRingrossiPresentiRg(int fondazione, int ls, bool taglio)
{
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica a(checkdata::FileCampate());
    const int64_t nr = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < nr; ++i) {
        c->FileRead(i);
        if (!CampataRingrossiRg(*c, fondazione) || !SenzaFrpTaglioRg(*c, ls))
            continue;
        if (taglio ? c->Mat_CA.Taglio(ls).Bool(TGRg::Eseguita) : c->Mat_CA.PreFle(ls).Bool(PFRg::Eseguita))
            return true;
    }
    return false;
}

// The heading of a bending or shear chapter, its table number and the
// block of its set; false, with one line written, when the records hold no
// span of the chapter or are unusable.
bool ApriCapitoloRg(int s, int fondazione, bool taglio, const nubrel::TInputMovra& m, int& nt, int& ls)
{
    const std::string verifica = taglio ? "Taglio" : "Flessione Composta";
    StampaTitoloParagrafoNumerato(fondazione == 1 ? 5 : 6, " Verifica a " + verifica + " Travi con Ringrossi in CA" +
                                                               SuffissoVerifichePGA(m, s, false));
    ls = BloccoVerifichePGA(s);
    static constexpr int ids[2][2][3] = {{{1292, 1296, 2042}, {1293, 1297, 2048}},
                                         {{1401, 1403, 2056}, {1402, 1404, 2061}}};
    const int id = ids[fondazione == 1][taglio][s == 0 ? 0 : s == 8 ? 1 : 2];
    const std::string mancante = std::string("Nessuna trave con ringrossi in C.A. verificata a ") +
                                 (taglio ? "taglio" : "flessione") +
                                 " per questo stato limite: verifica non eseguita.";
    const int blocco = ls;
    if (RecordCapitoloUtilizzabili(m, id, ".Campate", "delle travi", mancante,
                                   [&] { return CampateRingrossiPresentiRg(fondazione, blocco, taglio); })) {
        nt = ++NumeroTabella;
        return true;
    }
    RigaVuota(2);
    return false;
}

void LegendaIdentitaRg()
{
    RigaPVer("Camp\t\t: campata alla quale appartengono le aste riportate;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaPVer("Cons\t\t: nome consolidamento applicato alla sezione");
}

} // namespace

void StampaTraviRingrossiCA(int fondazione, const nubrel::TInputMovra& m, bool grassetto)
{
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
    const int64_t n = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    TTabellaRel tabella({{"Camp", "", 650},
                         {"Asta", "", 500},
                         {"Imp.", "", 500},
                         {"Fili", "", 600},
                         {"Tipo Sez.", "", 500},
                         {"Tipologia consolidamento", "", 3000},
                         {"Nome tipologia", "", 3000}},
                        {true});
    for (int64_t i = 0; i < n; ++i) {
        c->FileRead(i);
        if (c->Mater != checkdata::MatCA || c->eSer() || c->ePremoTbs())
            continue;
        const bool f = FormaTipologia(m.EditorTipologie.Tipologia(c->Tipologia).Forma) == TFormaTipologia::Fondazione;
        if (f != (fondazione == 1) || !SenzaFrpTaglioRg(*c, 0) || (IdAllRg(*c) <= 0 && IdResRg(*c) <= 0))
            continue;
        if (!tabella.Aperta()) {
            vantor::IncrementaParagrafo(5);
            const std::string num = vantor::GeneraIndiceParagrafo();
            if (grassetto) {
                vantor::StampaGenCr3(vantor::Rtf_B1 + "Travi con Ringrossi in CA" + vantor::Rtf_B0);
                vantor::StampaCr3("");
            } else {
                StampaTitoloParagrafo(num + " Travi con Ringrossi in CA");
            }
            const int nt = ++NumeroTabella;
            RigaPVer("Camp\t\t\t: campata alla quale appartengono le aste riportate;");
            RigaPVer("Asta\t\t\t: numerazione interna dell’asta;");
            RigaPVer("Imp.\t\t\t: impalcato al quale appartiene l’asta considerata;");
            RigaPVer("Fili\t\t\t: fili fissi ai quali appartiene l’asta considerata;");
            RigaPVer("Tipo Sez.\t\t: tipo di sezione dell’asta considerata;");
            RigaPVer("Tipologia consolidamento\t: tipo di consolidamento applicato;");
            RigaPVer("Nome tipologia\t\t: nome tipologia della tipologia di consolidamento applicata;");
            RigaPVer("");
            RigaPVer("Tabella " + std::to_string(nt) + ".I");
            tabella.Apri();
        }
        std::vector<TCellaRel> testa = IdentitaRg(*c, i, m);
        // One row a strengthening of the kinds the list names: the
        // enlargement of the section and the resin under it.
        const struct {
            int id;
            vantor2::Consolidamento_Tipi tipo;
            const char* testo;
        } righe[2] = {{IdAllRg(*c), vantor2::ctAllargamentoSezione, "Allargamenti Sezione"},
                      {IdResRg(*c), vantor2::ctResineAumentoPortanza, "Resine per Aumento Portanza"}};
        for (const auto& r : righe) {
            if (r.id <= 0)
                continue;
            const auto& tc = TipoConsolidamentoRg(m, r.id);
            if (tc.Tipo != r.tipo)
                continue;
            std::vector<TCellaRel> riga = testa;
            riga.insert(riga.end(), {r.testo, tc.get_Testo1()});
            tabella.RigaRtf(riga);
            testa.assign(5, TCellaRel());
        }
    }
    tabella.ChiudiSenzaTesto();
    RigaVuota(2);
}

void StampaFlessioneTraviRingrossiCA(int s, int fondazione, const nubrel::TInputMovra& m)
{
    int nt = 0, ls = 0;
    if (!ApriCapitoloRg(s, fondazione, false, m, nt, ls))
        return;
    LegendaIdentitaRg();
    RigaPVer("X\t\t: distanza dal nodo iniziale misurata lungo l’asse dell’asta");
    RigaRVer(SubRg("A", "sup") + "\t\t: valore dell’area di armatura presente all’estradosso della sezione esistente;");
    RigaRVer(SubRg("A", "inf") + "\t\t: valore dell’area di armatura presente all’intradosso della sezione esistente;");
    RigaRVer(SubRg("A", "fl") + "\t\t\t: valore dell’area di armatura totale presente nella sezione consolidata;");
    RigaPVer("CC\t\t: numero della combinazione di carico;");
    RigaRVer("Azioni Sollecitanti:");
    RigaRVer("\t" + SubRg("N", "Sd") + "\t\t: Sforzo Normale Sollecitante" + std::string(SegnoSforzoNormaleVer) + ";");
    RigaRVer("\t" + SubRg("M", "SdXZ") + "\t\t: valore del Momento Flettente X-Z sollecitante di calcolo;");
    RigaRVer("\t" + SubRg("M", "SdXY") + "\t: valore del Momento Flettente X-Y sollecitante di calcolo;");
    RigaRVer("Azioni Resistenti:");
    RigaRVer("\t" + SubRg("N", "Rd") + "\t\t: Sforzo Normale Resistente" + std::string(SegnoSforzoNormaleVer) + ";");
    RigaRVer("\t" + SubRg("M", "RdXZ") + "\t: valore del Momento Flettente X-Z resistente di calcolo;");
    RigaRVer("\t" + SubRg("M", "RdXY") + "\t: valore del Momento Flettente X-Y resistente di calcolo;");
    RigaPVer("");
    RigaPVer("S\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    LegendaEsitoRel();
    RigaPVer("");
    ImpostaCarattereTabelle();

    const bool m12 = checkdata::PreferenzeVerifiche().Slu.TraveCA.ConsideraM12;
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
    const int64_t n = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    std::optional<TTabellaRel> tabella;
    constexpr int nc = 19;
    for (int64_t i = 0; i < n; ++i) {
        c->FileRead(i);
        if (!PianoStampato(c->Piano) || !CampataRingrossiRg(*c, fondazione) || !SenzaFrpTaglioRg(*c, ls))
            continue;
        const auto pf = c->Mat_CA.PreFle(ls);
        if (!pf.Bool(PFRg::Eseguita))
            continue;
        bool passato = true;
        for (std::size_t r = 0; r < 3; ++r)
            passato = passato && CoeffSoddisfatto(pf.Get<float>(PFRg::ValResSezTrave + 140 * r + 24));
        if (!FiltroEsitoElemento(passato))
            continue;
        if (!tabella) {
            RigaPVer("Tabella " + std::to_string(nt) + ".I");
            vantor::StampaCharSize = 6;
            const int w[nc] = {650, 500, 700, 600, 500, 700, 700, 500, 500, 600, 400, 650, 650, 650, 650, 650, 650, 600, 500};
            const int u[nc] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0};
            std::string g[nc];
            g[11] = "Azioni Sollecitanti";
            g[14] = "Azioni Resistenti";
            const std::string t[nc] = {"Camp",
                                       "Asta",
                                       "Imp.",
                                       "Fili",
                                       "Tipo Sez.",
                                       "Cons.",
                                       "X [cm]",
                                       SubRg("A", "sup", " [cm²]"),
                                       SubRg("A", "inf", " [cm²]"),
                                       SubRg("A", "fl", " [cm²]"),
                                       "CC",
                                       SubRg("N", "sd", " [daN]"),
                                       SubRg("M", "sdxz", " [daNm]"),
                                       SubRg("M", "sdxy", " [daNm]"),
                                       SubRg("N", "rd", " [daN]"),
                                       SubRg("M", "rdxz", " [daNm]"),
                                       SubRg("M", "rdxy", " [daNm]"),
                                       "S",
                                       "Esito"};
            tabella.emplace(ColonneGruppiVer(nc, w, t), StileGruppiVer);
            ImpostaTabellaGruppiVer(*tabella, nc, u, g);
            tabella->Apri();
        }
        const std::string cons = NomeConsolidamentoRg(*c, m);
        std::vector<TCellaRel> testa = IdentitaRg(*c, i, m);
        for (std::size_t r = 0; r < 3; ++r) {
            const std::size_t o = PFRg::ValResSezTrave + 140 * r;
            auto f = [&](std::size_t k) { return pf.Get<float>(o + k); };
            const float nsd = SforzoNormaleTraveVer(f(0)), msd = f(4) / 100.0f;
            std::vector<TCellaRel> riga = testa;
            riga.insert(riga.end(), {cons, TCellaRel::Numero(pf.Get<float>(PFRg::Xpos + 4 * r)), TCellaRel::Numero(f(44)),
                                     TCellaRel::Numero(f(40)), TCellaRel::Numero(f(36)),
                                     TCellaRel::Intero(pf.Get<int32_t>(o + 56)), InteroVer(nsd), InteroVer(msd)});
            if (nsd != 0.0f || msd != 0.0f || std::isnan(nsd) || std::isnan(msd)) {
                const float so = f(24);
                riga.insert(riga.end(), {m12 ? InteroVer(f(8) / 100.0) : "-", InteroVer(SforzoNormaleTraveVer(f(12))),
                                         InteroVer(f(16) / 100.0),
                                         m12 ? InteroVer(f(20) / 100.0) : "-", TCellaRel::Coefficiente(so),
                                         TCellaRel::Esito(EsitoCoefficienteRel(so))});
            } else {
                // No action on the section: nothing to check, nothing fails.
                for (int q = 13; q <= 17; ++q)
                    riga.push_back(TCellaRel::NonApplicabile());
                riga.push_back(TCellaRel::Esito(TEsitoRel::Superata));
            }
            tabella->Riga(riga);
            testa.assign(5, TCellaRel());
        }
    }
    if (tabella)
        tabella->Chiudi();
    ImpostaCarattereTesto();
    RigaVuota(2);
}

void StampaTaglioTraviRingrossiCA(int s, int fondazione, const nubrel::TInputMovra& m)
{
    int nt = 0, ls = 0;
    if (!ApriCapitoloRg(s, fondazione, true, m, nt, ls))
        return;
    LegendaIdentitaRg();
    RigaPVer("Blocco\t\t: Cons : tratto della sezione consolidata nel quale le staffe di calcolo vengono mantenute "
             "costanti;");
    RigaRVer("Aree ferro:");
    RigaRVer("\t" + SubRg("A", "Staffe") + "\t\t: valore dell’area di calcolo delle staffe della sezione;");
    RigaRVer("\t" + SubRg("A", "Sag") + "\t\t: valore dell’area dei sagomati della sezione;");
    RigaPVer("");
    RigaRVer("Tagli Sollecitanti:");
    RigaRVer("\t" + SubRg("V", "SdXZ") + "\t\t: valore del Taglio X-Z sollecitante di calcolo;");
    RigaRVer("\t" + SubRg("V", "SdXY") + "\t\t: valore del Taglio X-Y sollecitante di calcolo;");
    RigaRVer("Tagli Resistenti:");
    RigaRVer("\t" + SubRg("V", "RdXZ") + "\t\t: valore del Taglio X-Z resistente di calcolo;");
    RigaRVer("\t" + SubRg("V", "RdXY") + "\t\t: valore del Taglio X-Y resistente di calcolo;");
    RigaPVer("");
    RigaRVer(SubRg("N", "br") + "\t\t: numero di bracci di calcolo di cui è composta la staffa;");
    RigaRVer(SubRg("D", "Staffe") + "\t\t: interasse di calcolo tra le staffe;");
    RigaRVer(SubRg("L", "Tr") + "\t\t: lunghezza dei tratti per cui si ha " + SubRg("D", "Staffe") + ";");
    RigaRVer(SubRg("S", "XY") + "\t\t: coefficiente di sicurezza relativo a " + SubRg("V", "SdXY"));
    RigaRVer(SubRg("S", "XZ") + "\t\t: coefficiente di sicurezza relativo a " + SubRg("V", "SdXZ"));
    LegendaEsitoRel();
    RigaPVer("");
    ImpostaCarattereTabelle();

    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
    const int64_t n = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    std::optional<TTabellaRel> tabella;
    constexpr int nc = 21;
    for (int64_t i = 0; i < n; ++i) {
        c->FileRead(i);
        if (!PianoStampato(c->Piano) || !CampataRingrossiRg(*c, fondazione) || !SenzaFrpTaglioRg(*c, ls))
            continue;
        const auto t = c->Mat_CA.Taglio(ls);
        if (!t.Bool(TGRg::Eseguita))
            continue;
        const bool passato = t.B(TGRg::EsitoVerificaTaglio) == 0;
        if (!FiltroEsitoElemento(passato))
            continue;
        if (!tabella) {
            RigaPVer("Tabella " + std::to_string(nt) + ".I");
            const int w[nc] = {600, 500, 700, 550, 450, 700, 650, 500, 500, 700, 700,
                               650, 650, 650, 650, 450, 500, 600, 500, 500, 500};
            const int u[nc] = {1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0};
            std::string g[nc];
            g[7] = "Aree ferro";
            g[11] = "Tagli Sollecitanti";
            g[13] = "Tagli Resistenti";
            const std::string q = Rtf_Fs + "q" + Rtf_Ft;
            const std::string tt[nc] = {"Camp",
                                        "Asta",
                                        "Imp.",
                                        "Fili",
                                        "Tipo Sez.",
                                        "Cons.",
                                        "Blocco",
                                        SubRg("A", "Staffe", " [cm²]"),
                                        SubRg("A", "Sag", " [cm²]"),
                                        "cot " + q + "XY [°]",
                                        "cot " + q + "XZ [°]",
                                        SubRg("V", "sdxy", " [daN]"),
                                        SubRg("V", "sdxz", " [daN]"),
                                        SubRg("V", "rdxy", " [daN]"),
                                        SubRg("V", "rdxz", " [daN]"),
                                        SubRg("N", "br"),
                                        SubRg("D", "Staffe", " [cm]"),
                                        SubRg("L", "Tr", " [cm]"),
                                        SubRg("S", "XY"),
                                        SubRg("S", "XZ"),
                                        "Esito"};
            tabella.emplace(ColonneGruppiVer(nc, w, tt), StileGruppiVer);
            ImpostaTabellaGruppiVer(*tabella, nc, u, g);
            tabella->Apri();
        }
        const auto st = checkdata::TStaffature::Leggi(t.data() + TGRg::Staffe);
        if (st.NumBlocchi < 1 || st.NumBlocchi > 3)
            vantor::LanciaRangeError(st.NumBlocchi, 1, 3);
        const std::string cons = NomeConsolidamentoRg(*c, m);
        std::vector<TCellaRel> testa = IdentitaRg(*c, i, m);
        const char* nomi[3] = {"Cons", "Med", "Fin"};
        for (int k = 1; k <= st.NumBlocchi; ++k) {
            const uint8_t* b = st.Sect[static_cast<std::size_t>(k - 1)].data();
            const TCellaRel cot = TCellaRel::Numero(FloatRecordVer(b, CotTetaRg));
            std::vector<TCellaRel> riga = testa;
            riga.insert(riga.end(),
                        {cons, nomi[k - 1], TCellaRel::Numero(st.AreaStaffa / 100.0),
                         TCellaRel::Numero(FloatRecordVer(b, ASagRg) / 100.0), cot, cot,
                         InteroVer(FloatRecordVer(b, VsdXRg) / 10.0), InteroVer(FloatRecordVer(b, VsdZRg) / 10.0),
                         st.CalcoloX ? InteroVer(FloatRecordVer(b, VrdXRg) / 10.0) : "-",
                         st.CalcoloZ ? InteroVer(FloatRecordVer(b, VrdZRg) / 10.0) : "-",
                         TCellaRel::Intero(st.NumBracci), TCellaRel::Numero(FloatRecordVer(b, DStaffeRg) / 10.0),
                         InteroVer(FloatRecordVer(b, LTrattoRg) / 10.0),
                         TCellaRel::Coefficiente(FloatRecordVer(b, CoefSicXRg)),
                         TCellaRel::Coefficiente(FloatRecordVer(b, CoefSicZRg)),
                         TCellaRel::Esito(EsitoFlagRel(passato))});
            tabella->Riga(riga);
            testa.assign(5, TCellaRel());
        }
    }
    if (tabella)
        tabella->Chiudi();
    ImpostaCarattereTesto();
    RigaVuota(2);
}

} // namespace report
