// Parts 4 and 5 of the report after a real check run, on two footings on
// two soil columns (one with a water table): the chapters in their order,
// the theory of the preferences' method once per stratigraphic case met,
// the summary's safety factors those of the plinth chapter, a foundation
// plan picture of the settings in the report, and the conversion by
// LibreOffice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "RelazioneParagrafi.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/foundations/URecordPlinto.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/vantor2/Strati.h"
#include "report/UScriviRelazione.h"
#include "report/engine/ImpRel_Finestra.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"

namespace fs = std::filesystem;

namespace {

// The isolated footing of the example on its sand column (fixed line 1)
// and a second 200 x 180 footing (fixed line 2, 8 m away) on a column of
// silt over sand with the water table at 1.5 m.
void CreaDueStratiRG(nubrel::TInputMovra& m)
{
    nubrel::CreaPlintoIsolatoEsempio(m);
    m.AggiungiFiloFisso(800, 0);
    m.InserisciPilastro(2, 1, 1);
    m.GestioneNodi.setVincoliEsterni(0, 2, 63);
    m.GestioneNodi.setCarichi(1, 2, 1, 0, 0, -60000);
    vantor2::TColStrato c;
    c.Nome = "Limi";
    c.NumStrati = 2;
    c.PresFalda = true;
    c.ProfFalda = 150;
    nubrel::ImpostaStratoEsempio(c, 1, {"Limo", 400, 1850, 900, 28, 0, 200, 0.3f, 80, 1, 10});
    nubrel::ImpostaStratoEsempio(c, 2, {"Sabbia", 1600, 1900, 950, 34, 0, 400, 0.3f, 150, 1, 30});
    nubrel::TPlinto pl = m.Plinti.getPlinto(1, 0);
    pl.EccX = 0;
    pl.ColonnaStrati = m.ColonneStratigrafiche->aggiungiColonna(c);
    m.ImpostaPlinto(2, 0, pl);
}

struct TEsempioRG {
    esempio_test::TEsempioCalcolato e;
    bool pronto = false;
    // The soil column of its foundations that have none of their own.
    int colonna = 0;
};

checkdata::TPreferenzeVerifiche PrimaRG;
// The soil column of the foundations that have none of their own (0: the
// preferences' own).
int ColonnaPredefinitaRG = 0;

void PreferenzeRG()
{
    if (ColonnaPredefinitaRG > 0)
        checkdata::PreferenzeVerifiche().Plinti.SetStratiNs(ColonnaPredefinitaRG);
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Metodo_verifica_capacita_portante = 2;  // Vesic
    v.Calc_Port_Da_Strat = true;
    v.Esegui_Verifica_capacita_portante = true;
    // The damage-limit settlements of the beams and rafts (not asked by
    // the D.M. 2018 defaults), 50 mm allowed.
    v.Esegui_Verifica_cedimenti = true;
    v.Cedimenti_SLD = true;
    v.CedimLimSLD = 50;
    // The service settlements of the quasi-permanent combination, 4 per
    // mille allowed.
    v.Cedimenti_Perm = true;
    v.LimCedimentiMillesimi = 4;
}

TEsempioRG& CalcolaEsempioRG()
{
    static std::unique_ptr<TEsempioRG> r;
    if (r)
        return *r;
    r = std::make_unique<TEsempioRG>();
    esempio_test::CalcolaModello(r->e, "report_geotecnica", CreaDueStratiRG);
    if (!r->e.Riuscito)
        return *r;
    PrimaRG = checkdata::PreferenzeVerifiche();
    PreferenzeRG();
    checkdata::ImpostaNomeFileTmp(r->e.Base);
    checks::GeneraElementiVerifiche(r->e.Modello, *r->e.Calcolo.GetPSefInput(), r->e.Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(r->e.Modello, r->e.Base, r->e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 1;
    mv.Esegui(false);
    r->e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    checkdata::PreferenzeVerifiche() = PrimaRG;
    r->pronto = true;
    return *r;
}

TEsempioRG& EsempioRG()
{
    TEsempioRG& r = CalcolaEsempioRG();
    ColonnaPredefinitaRG = r.colonna;
    return r;
}

// The report of `paragrafi` only, with the geotechnical settings of the
// model (its foundation plans drawn in the working folder); `prima` runs
// after the context is set (the settings may be changed there).
report::TEsitoRelazione ScriviRG(TEsempioRG& r, const fs::path& rtf, const std::vector<int>& paragrafi,
                                 std::string& testo, const std::function<void()>& prima = {})
{
    esempio_test::TimbraRecordProva(r.e.Base, r.e.Modello);
    PrimaRG = checkdata::PreferenzeVerifiche();
    PreferenzeRG();
    report::ImpostaContestoRelazione(r.e.Modello, r.e.Calcolo.GetPSefInput(), r.e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    report::CombinazioniStampate.clear();
    report::ImpGeoDefault(report::ImpRelGeo, r.e.Modello, report::PathArchTmpRel);
    report::ImpRelGeo.nomeGeo = "Anna Bianchi";
    if (prima)
        prima();
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi) {
        const int h = report::NodiAlberoParagrafi[static_cast<std::size_t>(id)];
        EXPECT_GT(h, 0) << id;
        if (h > 0)
            report::AlberoParagrafi.ImpostaSelezionato(h, true);
    }
    const auto esito = report::CreaRelazioneSuFile(rtf);
    checkdata::PreferenzeVerifiche() = PrimaRG;
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    report::ImpRelGeo = {};
    if (esito.scritto)
        testo = TestoDocumentoRtf(rtf);
    return esito;
}

std::size_t ContaRG(const std::string& t, const std::string& s, std::size_t da = 0, std::size_t a = std::string::npos)
{
    std::size_t n = 0;
    for (std::size_t k = t.find(s, da); k != std::string::npos && k < a; k = t.find(s, k + s.size()))
        ++n;
    return n;
}

std::vector<std::string> CelleRG(const std::string& riga)
{
    std::vector<std::string> c;
    std::size_t a = 0;
    for (std::size_t b; (b = riga.find('|', a)) != std::string::npos; a = b + 1)
        c.push_back(riga.substr(a, b - a));
    return c;
}

} // namespace

// The two parts in their chapter order after the annex, the method of the
// preferences (Vesic) the one whose theory appears, once for each of the
// two stratigraphic cases; the LibreOffice conversion of the report.
TEST(RelazioneGeotecnica, CapitoliInOrdineETeoriaUnaVoltaPerCaso)
{
    auto& r = EsempioRG();
    ASSERT_TRUE(r.pronto);
    const fs::path rtf = fs::path(r.e.Base).parent_path() / "geotecnica.rtf";
    std::string t;
    const auto esito = ScriviRG(r, rtf, {150, 156, 146, 148, 149, 1995, 1996, 1997, 1998, 1999}, t);
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::vector<std::string> ordine = {
        " ALLEGATO A - (Verifiche Plinti e Pali di fondazione)",
        " RELAZIONE GEOTECNICA",
        " DESCRIZIONE DELL’OPERA E DEGLI INTERVENTI.",
        "Fondazioni superficiali, quindi del tipo dirette, dirette costituite da plinti diretti.",
        " Piante fondazioni.",
        " RELAZIONE GEOTECNICA (CAP. 6 delle N.T.C.)",
        " Problemi geotecnici e scelte tipologiche.",
        " Descrizione del programma delle indagini e delle prove geotecniche.",
        " Verifiche GEO: Approcci progettuali e valori di progetto dei parametri geotecnici.",
        "TEORIA DI CALCOLO PER FONDAZIONI SUPERFICIALI.",
        "Il calcolo è stato effettuato seguendo la teoria di Vesic",
        "Si riportano di seguito le formule considerate nelle varie colonne stratigrafiche assegnate ai fili fissi:",
        " RELAZIONE SULLE FONDAZIONI",
        " Strutture di fondazione e del suolo di fondazione.",
        " Relazione sulle fondazioni (D.M. 17/01/2018)",
        " Scelta del tipo di fondazioni.",
        " Ipotesi assunte ed analisi dei risultati nei riguardi del complesso terreno-opera di fondazione.",
        "Riassunto risultati verifiche:",
        "Si rimanda alla Relazione Geologica-Tecnica redatta dal Dott. Geologo Anna Bianchi"};
    std::size_t da = 0;
    for (const auto& s : ordine) {
        const auto k = t.find(s, da);
        ASSERT_NE(k, std::string::npos) << s << "\n" << t.substr(da, 3000);
        da = k + s.size();
    }
    const std::size_t geo = t.find(" RELAZIONE GEOTECNICA (CAP. 6"), fnd = t.find(" RELAZIONE SULLE FONDAZIONI");
    // Column 1 without water table, column 2 with it below the (zero) base
    // depth of the report: Vesic's two texts, each once.
    EXPECT_EQ(ContaRG(t, "Il carico limite si ottiene dalla seguente espressione:", geo, fnd), 2u)
        << t.substr(geo, fnd - geo);
    EXPECT_EQ(ContaRG(t, "qlim= 0.5*B´*γ2*Nγ*sγ*dγ*iγ*gγ*bγ+c*Nc*sc*dc*ic*gc*bc+(q+γ1*D)*Nq*sq*dq*iq*gq*bq", geo, fnd),
              1u);
    EXPECT_EQ(ContaRG(t, "qlim= 0.5*B*[γ2´+(γ2-γ2´)*dw/B]*Nγ", geo, fnd), 1u);
    // The plinth chapter of the annex: the text of each footing's case,
    // each once (sand without water; silt with the water table at 150 cm
    // under a 60 cm footing: at or below its base).
    const std::size_t cap = t.find(" Verifica Plinti."), rg = t.find(" RELAZIONE GEOTECNICA");
    EXPECT_EQ(ContaRG(t, "Il carico limite si ottiene dalla seguente espressione:", cap, rg), 2u)
        << t.substr(cap, rg - cap);
    EXPECT_EQ(ContaRG(t, "qlim= 0.5*B*[γ2´+(γ2-γ2´)*dw/B]*Nγ", cap, rg), 1u);
    EXPECT_EQ(ContaRG(t, "seguendo la teoria di Brinch Hansen", geo, fnd), 0u);
    EXPECT_EQ(ContaRG(t, "seguendo la teoria di Meyerhof", geo, fnd), 0u);

    bool convertita = false;
    if (esempio_test::ConvertiRelazionePdf(rtf, convertita)) {
        EXPECT_TRUE(convertita);
    }
}

// The summary's least and largest bearing factors of the footings are
// those the plinth chapter printed in the same report.
TEST(RelazioneGeotecnica, RiepilogoComeIlCapitoloDeiPlinti)
{
    auto& r = EsempioRG();
    ASSERT_TRUE(r.pronto);
    std::string t;
    const auto esito =
        ScriviRG(r, fs::path(r.e.Base).parent_path() / "riepilogo.rtf", {150, 156, 146, 148, 1997, 1999}, t);
    ASSERT_TRUE(esito.scritto);
    // The factors S of the long-term bearing table of the footings (SLU-SLV).
    const std::size_t cap = t.find("Verifica a Carico Limite");
    ASSERT_NE(cap, std::string::npos) << t;
    const std::size_t fine = t.find("STATI LIMITE: SLD", cap);
    std::vector<double> s;
    std::istringstream in(t.substr(cap, fine == std::string::npos ? std::string::npos : fine - cap));
    for (std::string riga; std::getline(in, riga);) {
        const auto c = CelleRG(riga);
        // Plinto, Filo, Nsp, Rd lim, the set of factors, γR, S, Esito.
        if (c.size() >= 8 && !c[0].empty() && std::isdigit(static_cast<unsigned char>(c[0][0])) && c[6] != "-")
            s.push_back(std::stod(c[6]));
    }
    ASSERT_EQ(s.size(), 2u) << t.substr(cap, 3000);
    const std::size_t rie = t.find("Riassunto risultati verifiche:");
    ASSERT_NE(rie, std::string::npos);
    std::istringstream in2(t.substr(rie));
    std::vector<std::string> riga;
    for (std::string l; std::getline(in2, l);) {
        const auto c = CelleRG(l);
        if (c.size() == 4 && c[1] == "Verifica a Carico Limite SLU-SLV") {
            riga = c;
            break;
        }
    }
    ASSERT_EQ(riga.size(), 4u) << t.substr(rie, 2000);
    EXPECT_EQ(riga[0], "PLINTI DIRETTI");
    EXPECT_EQ(riga[2], report::FormatoRel("%.2f", *std::min_element(s.begin(), s.end())));
    EXPECT_EQ(riga[3], report::FormatoRel("%.2f", *std::max_element(s.begin(), s.end())));
}

// A foundation plan attached in the settings is printed with its picture
// under " Piante fondazioni."; without the plinth chapter in the report the
// summary names the footings' check instead of printing factors of 0.
TEST(RelazioneGeotecnica, PiantaAllegataNellaRelazione)
{
    auto& r = EsempioRG();
    ASSERT_TRUE(r.pronto);
    const fs::path bmp = fs::path(r.e.Base).parent_path() / "Pianta utente.bmp";
    {
        // A framed plan with a diagonal: the picture is seen on the page.
        vantor::TBitmap b(120, 80, vantor::clWhite);
        for (int x = 0; x < 120; ++x) {
            b.SetPixel(x, 0, 0);
            b.SetPixel(x, 79, 0);
            b.SetPixel(x, x * 2 / 3, vantor::clRed);
        }
        for (int y = 0; y < 80; ++y) {
            b.SetPixel(0, y, 0);
            b.SetPixel(119, y, 0);
        }
        b.SalvaBmp(bmp);
    }
    std::string t;
    const fs::path rtf = fs::path(r.e.Base).parent_path() / "pianta.rtf";
    const auto esito = ScriviRG(r, rtf, {149, 1995, 1997, 1999}, t, [&] {
        ASSERT_FALSE(report::ImpRelGeo.sPiano.empty());
        vantor::TBitmap mostrata;
        EXPECT_EQ(report::AllegaImmaginePianta(0, bmp, {}, mostrata), report::TEsitoPianta::Allegata);
    });
    ASSERT_TRUE(esito.scritto);
    const std::size_t p = t.find(" Piante fondazioni.");
    ASSERT_NE(p, std::string::npos) << t;
    std::ifstream f(rtf, std::ios::binary);
    const std::string doc((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(doc.find("\\pict"), std::string::npos);
    EXPECT_EQ(t.find("Fattori di carico limite"), std::string::npos);
    EXPECT_NE(t.find("Coefficienti non riportati (verifiche non eseguite o capitoli delle verifiche delle fondazioni "
                     "non compresi nella relazione): Verifica a Carico Limite SLU-SLV"),
              std::string::npos)
        << t.substr(t.find("Riassunto"));
}

// The walls-on-raft example: the GEO chapter prints the raft's bearing
// checks, the summary's least and largest raft factors are those of its
// tables, and the theory of the preferences' method appears once per case.
namespace {

// The walls-on-raft example on a silt over sand, the water table at 8 m,
// the column of every foundation; calculated and checked once.
TEsempioRG& CalcolaEsempioPareteRG()
{
    static std::unique_ptr<TEsempioRG> r;
    if (!r) {
        r = std::make_unique<TEsempioRG>();
        // The raft on a silt over sand, the water table at 8 m, the column
        // of every foundation.
        esempio_test::CalcolaModello(r->e, "report_geotecnica_pareti", [](nubrel::TInputMovra& m) {
            nubrel::CreaEdificioPareti(m);
            m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
            vantor2::TColStrato c;
            c.Nome = "Sito";
            c.PresFalda = true;
            c.ProfFalda = 800;
            c.NumStrati = 2;
            nubrel::ImpostaStratoEsempio(c, 1, {"Limo sabbioso", 50, 1900, 950, 27, 0.05f, 120, 0.3f, 45, 1.5f, 8});
            nubrel::ImpostaStratoEsempio(c, 2, {"Ghiaia sabbiosa", 2950, 2000, 1050, 36, 0, 600, 0.3f, 230, 1, 35});
            ColonnaPredefinitaRG = m.ColonneStratigrafiche->aggiungiColonna(c);
        });
        if (!r->e.Riuscito)
            return *r;
        PrimaRG = checkdata::PreferenzeVerifiche();
        PreferenzeRG();
        checkdata::ImpostaNomeFileTmp(r->e.Base);
        checks::GeneraElementiVerifiche(r->e.Modello, *r->e.Calcolo.GetPSefInput(), r->e.Calcolo, nullptr, 0);
        checks::TMotoreVerifiche mv(r->e.Modello, r->e.Base, r->e.Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 4;
        mv.Esegui(false);
        r->e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
        checkdata::PreferenzeVerifiche() = PrimaRG;
        r->colonna = ColonnaPredefinitaRG;
        r->pronto = true;
    }
    return *r;
}

// Each example with its own default soil column, whichever example the
// test before asked for.
TEsempioRG& EsempioPareteRG()
{
    TEsempioRG& r = CalcolaEsempioPareteRG();
    ColonnaPredefinitaRG = r.colonna;
    return r;
}

} // namespace

TEST(RelazioneGeotecnica, PlateaDellEsempioPareti)
{
    TEsempioRG* r = &EsempioPareteRG();
    ASSERT_TRUE(r->e.Riuscito);
    std::string t;
    const auto esito =
        ScriviRG(*r, fs::path(r->e.Base).parent_path() / "pareti.rtf", {149, 1995, 1996, 1997, 1998, 1999}, t);
    ASSERT_TRUE(esito.scritto);
    const std::size_t geo = t.find(" RELAZIONE GEOTECNICA (CAP. 6"), fnd = t.find(" RELAZIONE SULLE FONDAZIONI");
    ASSERT_NE(geo, std::string::npos);
    ASSERT_NE(fnd, std::string::npos);
    EXPECT_NE(t.find("Il calcolo è stato effettuato seguendo la teoria di Vesic", geo), std::string::npos);
    const std::size_t casi = ContaRG(t, "Il carico limite si ottiene dalla seguente espressione:", geo, fnd);
    EXPECT_GE(casi, 1u);
    EXPECT_LE(casi, 3u);
    // Each expression at most once.
    for (const char* s : {"qlim= 0.5*B´*γ2*Nγ", "qlim= 0.5*B´*γ2´*Nγ", "qlim= 0.5*B*[γ2´+(γ2-γ2´)*dw/B]*Nγ"})
        EXPECT_LE(ContaRG(t, s, geo, fnd), 1u) << s;
    const std::size_t p = t.find("\nPlatee. SLU-SLV\n", geo);
    ASSERT_NE(p, std::string::npos) << t.substr(geo, fnd - geo);
    // Up to the damage-limit bearing table, or to the settlement chapter.
    const std::size_t q = std::min({t.find("\nPlatee. SLD\n", p), t.find(" Verifiche allo Stato Limite di Danno", p), fnd});
    std::vector<double> s;
    std::istringstream in(t.substr(p, q - p));
    for (std::string riga; std::getline(in, riga);) {
        const auto c = CelleRG(riga);
        // Per term: D, the set of factors, γR, qlimd, σt, S, Esito.
        if (c.size() < 9 || c[0].empty() || !std::isdigit(static_cast<unsigned char>(c[0][0])))
            continue;
        for (std::size_t k : {std::size_t{7}, std::size_t{14}})
            if (k < c.size() && c[k] != "-")
                s.push_back(std::stod(c[k]));
    }
    ASSERT_FALSE(s.empty()) << t.substr(p, 3000);
    std::vector<std::string> riga;
    std::istringstream in2(t.substr(t.find("Riassunto risultati verifiche:")));
    for (std::string l; std::getline(in2, l);) {
        const auto c = CelleRG(l);
        if (c.size() == 4 && c[1] == "Capacità Portante  SLU-SLV") {
            riga = c;
            break;
        }
    }
    ASSERT_EQ(riga.size(), 4u);
    ColonnaPredefinitaRG = 0;
    EXPECT_EQ(riga[0], "Platee di fondazione");
    EXPECT_EQ(riga[2], report::FormatoRel("%1.2f", *std::min_element(s.begin(), s.end())));
    EXPECT_EQ(riga[3], report::FormatoRel("%1.2f", *std::max_element(s.begin(), s.end())));
}

namespace {

std::string LeggiFileRG(const std::string& f)
{
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The three figures a reference script prints for four arguments:
// cedimenti_sld_fondazioni.py (Usld, Uresiduo, S of the hyperbolic soil
// law), cedimenti_plinti_globali.py (Diff, Lim, S of the plinths).
std::array<double, 3> RiferimentoRG(const char* nome, double a, double b, double c, double d)
{
    const fs::path script = fs::path(MOVRA_SOURCE_DIR) / "tests/report/riferimenti" / nome;
    char arg[256];
    std::snprintf(arg, sizeof arg, " %.9g %.9g %.9g %.9g", a, b, c, d);
    std::array<double, 3> v{NAN, NAN, NAN};
    FILE* f = popen(("/usr/bin/python3 '" + script.string() + "'" + arg).c_str(), "r");
    if (!f)
        return v;
    for (auto& x : v)
        if (std::fscanf(f, "%lf", &x) != 1)
            x = NAN;
    pclose(f);
    return v;
}

} // namespace

// The damage-limit chapter of the walls example's raft: its law, then one
// row per raft whose cells are the record's block, and whose settlements
// and factor follow the hyperbolic law from the printed pressures, the
// springs' modulus and the allowed 50 mm (NTC 2018 §7.11.5.3.1).
TEST(RelazioneGeotecnica, CedimentiSldDellaPlateaComeIlRecord)
{
    TEsempioRG& r = EsempioPareteRG();
    ASSERT_TRUE(r.e.Riuscito);
    std::string t;
    const auto esito = ScriviRG(r, fs::path(r.e.Base).parent_path() / "pareti_sld.rtf", {149, 1996}, t);
    ASSERT_TRUE(esito.scritto);
    const std::size_t a =
        t.find(" Verifiche allo Stato Limite di Danno per le fondazioni superficiali (7.11.5.3.1 delle N.T.C.).");
    ASSERT_NE(a, std::string::npos) << t;
    EXPECT_NE(t.find("P(u) = u / (1/Es + u/Pu)", a), std::string::npos);
    const std::size_t p = t.find("\nPlatee.\n", a);
    ASSERT_NE(p, std::string::npos) << t.substr(a, 4000);
    const std::size_t fine = t.find("Dall’analisi delle tabelle relative alle verifiche dei cedimenti SLD", p);
    ASSERT_NE(fine, std::string::npos);
    // The springs' modulus of the raft (one soil in the example).
    const auto* in = r.e.Calcolo.GetPSefInput();
    ASSERT_NE(in, nullptr);
    double k = 0;
    for (std::size_t g = 1; g < in->Piastre.size(); ++g) {
        const int s = in->Piastre[g].Terreno;
        if (s > 0 && s < static_cast<int>(in->Terreni.size()) && in->Terreni[static_cast<std::size_t>(s)].K[2] > 0) {
            if (k > 0) {
                EXPECT_DOUBLE_EQ(in->Terreni[static_cast<std::size_t>(s)].K[2], k);
            }
            k = in->Terreni[static_cast<std::size_t>(s)].K[2];
        }
    }
    ASSERT_GT(k, 0);
    const std::string rec = LeggiFileRG(r.e.Base + ".Platee");
    int righe = 0;
    std::istringstream in2(t.substr(p, fine - p));
    for (std::string l; std::getline(in2, l);) {
        const auto c = CelleRG(l);
        if (c.size() != 9 || c[0].empty() || !std::isdigit(static_cast<unsigned char>(c[0][0])))
            continue;
        ++righe;
        SCOPED_TRACE("platea " + c[0]);
        const std::size_t i = static_cast<std::size_t>(std::stoi(c[0]) - 1);
        ASSERT_LE((i + 1) * checkdata::TPLatea::Dimensione, rec.size());
        auto F = [&](std::size_t o) {
            float x;
            std::memcpy(&x, rec.data() + i * checkdata::TPLatea::Dimensione + checkdata::TPLatea::CedSLD + o, 4);
            return static_cast<double>(x);
        };
        // The cells as the record holds them.
        EXPECT_EQ(c[2], report::FormatoRel("%.2f", F(0)));
        EXPECT_EQ(c[3], report::FormatoRel("%.2f", F(17)));
        EXPECT_EQ(c[4], report::FormatoRel("%1.3f", F(21)));
        EXPECT_EQ(c[5], report::FormatoRel("%1.3f", F(4)));
        EXPECT_EQ(c[6], "50.000");
        EXPECT_EQ(c[7], report::FormatoRel("%.2f", F(12)));
        // The law by hand on the stored pressures.
        const auto h = RiferimentoRG("cedimenti_sld_fondazioni.py", F(0), F(17), k, 50);
        EXPECT_NEAR(std::stod(c[4]), h[0], 0.0015);
        EXPECT_NEAR(std::stod(c[5]), h[1], 0.0015);
        EXPECT_NEAR(std::stod(c[7]), std::min(h[2], 32000.0), 0.011);
        EXPECT_EQ(c[8], std::stod(c[7]) >= 1 ? "V" : "NV");
    }
    EXPECT_GT(righe, 0) << t.substr(p, fine - p);
}

// The global analysis of the two footings' settlements (quasi-permanent
// combination): the row of the
// service chapter holds ".PlintiGlob" as the check run wrote it, its
// difference, limit and factor follow from its printed distance and
// settlements (NTC 2018 §6.4.2.2), and the summary's global row prints the
// same factor.
TEST(RelazioneGeotecnica, CedimentiGlobaliDeiPlintiNelCapitoloENelRiepilogo)
{
    auto& r = EsempioRG();
    ASSERT_TRUE(r.pronto);
    const std::string rec = LeggiFileRG(r.e.Base + ".PlintiGlob");
    ASSERT_EQ(rec.size(), 111u);
    std::string t;
    int millesimi = 0;
    const auto esito = ScriviRG(r, fs::path(r.e.Base).parent_path() / "plinti_sle.rtf",
                                {149, 1995, 1996, 1997, 1998, 1999}, t, [&] {
                                    millesimi = checkdata::PreferenzeVerifiche().Varie.LimCedimentiMillesimi;
                                    EXPECT_TRUE(checkdata::PreferenzeVerifiche().Varie.Cedimenti_Perm);
                                });
    ASSERT_TRUE(esito.scritto);
    const std::size_t a = t.find("\nAnalisi Cedimenti Plinti.\n");
    ASSERT_NE(a, std::string::npos) << t;
    std::vector<std::string> riga;
    {
        std::istringstream in(t.substr(a));
        for (std::string l; std::getline(in, l);) {
            const auto c = CelleRG(l);
            if (c.size() == 10 && c[0] == "Q. Perm.") {
                riga = c;
                break;
            }
        }
    }
    ASSERT_EQ(riga.size(), 10u) << t.substr(a, 3000);
    auto F = [&rec](std::size_t o) {
        float x;
        std::memcpy(&x, rec.data() + o, 4);
        return static_cast<double>(x);
    };
    auto I = [&rec](std::size_t o) {
        int32_t x;
        std::memcpy(&x, rec.data() + o, 4);
        return x;
    };
    EXPECT_EQ(riga[1], report::FormatoRel("%1.1f", F(87 + 8)));
    EXPECT_EQ(riga[2], std::to_string(I(48 + 8)));
    EXPECT_EQ(riga[3], report::FormatoRel("%1.4f", F(24 + 8)));
    EXPECT_EQ(riga[4], std::to_string(I(36 + 8)));
    EXPECT_EQ(riga[5], report::FormatoRel("%1.4f", F(12 + 8)));
    EXPECT_EQ(riga[6], report::FormatoRel("%1.4f", F(60 + 8)));
    EXPECT_EQ(riga[7], report::FormatoRel("%1.4f", F(99 + 8)));
    EXPECT_EQ(riga[8], report::FormatoRel("%.2f", F(8)));
    EXPECT_EQ(riga[9], rec[74] != 0 ? "V" : "NV");
    // Two footings, fixed lines 1 and 2, 8 m apart.
    EXPECT_EQ(riga[1], "800.0");
    const auto h = RiferimentoRG("cedimenti_plinti_globali.py", std::stod(riga[1]), std::stod(riga[3]),
                                 std::stod(riga[5]), millesimi);
    EXPECT_NEAR(std::stod(riga[6]), h[0], 0.00011);
    EXPECT_NEAR(std::stod(riga[7]), h[1], 0.0011);
    if (h[0] > 0.001) {
        EXPECT_NEAR(std::stod(riga[8]), h[2], 0.01 * h[2] + 0.01);
    }
    std::vector<std::string> globale;
    std::istringstream in2(t.substr(t.find("Riassunto risultati verifiche:")));
    for (std::string l; std::getline(in2, l);) {
        const auto c = CelleRG(l);
        if (c.size() == 3 && c[0] == "Analisi cedimenti plinti SLE Q.Perm.") {
            globale = c;
            break;
        }
    }
    ASSERT_EQ(globale.size(), 3u);
    EXPECT_EQ(globale[1], riga[8]);
}

// The chapter of NTC cap. 6 describes the soil-structure model (the
// model's Winkler moduli, the springs of the plinths, no beam or raft text
// for a model of footings) and the limit states checked; the foundation
// structures chapter prints the soil pressures of the ultimate set, the
// footings' column of set A1 being the largest pressure each footing's
// check stored.
TEST(RelazioneGeotecnica, ModelloTerrenoStatiLimiteETensioni)
{
    auto& r = EsempioRG();
    ASSERT_TRUE(r.pronto);
    std::string t;
    const auto esito =
        ScriviRG(r, fs::path(r.e.Base).parent_path() / "modello.rtf", {149, 1996, 1997, 1998}, t);
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const auto& mc = r.e.Modello.DatiGenModello.StrutturaDatiGenerali.Materiali;
    const std::vector<std::string> ordine = {
        " Modelli geotecnici di sottosuolo e metodi di analisi.",
        "L’interazione terreno struttura viene modellata applicando il modello di Winkler",
        "p = kvw",
        report::FormatoRel("(kv = %.2f daN/cm³)", static_cast<double>(mc.WinklerTrasl)),
        report::FormatoRel("ko = %.2f daN/cm³.", static_cast<double>(mc.WinklerRot)),
        "I plinti vengono modellati utilizzando una serie di \"vincoli cedevoli\"",
        "Per i plinti diretti le costanti elastiche",
        " Verifiche della sicurezza e delle prestazioni: identificazione dei relativi stati limite.",
        "nei riguardi dello stato limite ultimo e dello stato limite di esercizio.",
        "STR\t- raggiungimento della resistenza",
        "GEO\t- raggiungimento della resistenza del terreno",
        "secondo l’Approccio",
        " Verifiche GEO: Approcci progettuali"};
    std::size_t da = 0;
    for (const auto& s : ordine) {
        const auto k = t.find(s, da);
        ASSERT_NE(k, std::string::npos) << s << "\n" << t.substr(da, 3000);
        da = k + s.size();
    }
    EXPECT_EQ(t.find("Le travi rovesce di fondazione vengono modellate"), std::string::npos);
    EXPECT_EQ(t.find("Per i plinti su pali, il contrasto"), std::string::npos);
    // The soil pressures of the foundation structures chapter.
    const std::size_t s = t.find(" Strutture di fondazione e del suolo di fondazione.");
    ASSERT_NE(s, std::string::npos);
    const std::size_t p = t.find(" Tensioni sul Terreno", s);
    ASSERT_NE(p, std::string::npos) << t.substr(s, 3000);
    const std::size_t q = t.find(".III\n", p);
    ASSERT_NE(q, std::string::npos) << t.substr(p, 3000);
    const std::string rec = LeggiFileRG(r.e.Base + ".Plinti");
    std::istringstream in(t.substr(q));
    std::string l;
    std::getline(in, l);
    int righe = 0;
    while (std::getline(in, l) && l.find('|') != std::string::npos) {
        const auto c = CelleRG(l);
        if (c.size() < 3 || c[0].empty() || !std::isdigit(static_cast<unsigned char>(c[0][0])))
            continue;
        const std::size_t i = static_cast<std::size_t>(std::stoi(c[0]) - 1);
        ASSERT_LE((i + 1) * checkdata::plinto::Dimensione, rec.size());
        float kt;
        std::memcpy(&kt, rec.data() + i * checkdata::plinto::Dimensione + checkdata::plinto::Blocchi[0] +
                        checks::ris_plinto::Inizio + checks::ris_plinto::KtMax,
                    4);
        std::string v = c[2];
        if (const auto m = v.find(" *"); m != std::string::npos)
            v.resize(m);
        EXPECT_NEAR(std::stod(v), kt, 0.0051) << l;
        ++righe;
    }
    EXPECT_EQ(righe, 2) << t.substr(q, 2000);
}
