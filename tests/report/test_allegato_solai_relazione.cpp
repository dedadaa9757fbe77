// The annex of floors and balconies of the framed example's report after
// its check run: the heading and the slab model, the compact slab tables
// whose bending rows print the figures of each strip's check record (read
// here from the bytes of the result block, not through the program's own
// decoder), the balconies (the most stressed of a floor, or all), an empty
// strip file giving the heading alone, records older than the calculation
// giving one line, and a missing strip file ending the run with an Italian
// error that leaves the earlier report as it was.
#include <optional>
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/floors/UVerificaSolai.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/MappaImmagine.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/UScriviRelazione.h"
#include "report/annexes/URelazione_AllegatiSolai.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

// Offsets of the check entry of one member (1,928 bytes), as the slab
// checks write it: the ultimate block of section s at 152 + 264 s, its
// shear resistance at + 4, design shear at + 72, NEd, MEd, NRd, MRd and the
// bending safety factor at + 76 .. + 92.
constexpr std::size_t DimVoceSol = 1928, OffSluSol = 152, DimSluSol = 264;

float CampoFloatSol(const std::vector<char>& b, std::size_t off)
{
    float v = 0;
    std::memcpy(&v, b.data() + off, sizeof v);
    return v;
}

std::string FmtSol(const char* f, double x)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), x); // the report's "%f": two decimals
    return b;
}

// The two balconies hung from beam 1 of floor 1: 1.50 m and 2.20 m.
void ScriviBalconiSol(esempio_test::TEsempioCalcolato& e)
{
    std::vector<checkdata::TBalcone> recs;
    int num = 0;
    // The beams 1-2 and 2-3 of floor 1 carry them.
    auto trave = [&](int f1, int f2) {
        const auto& ga = e.Modello.GestioneAste;
        for (int n = 1; n <= ga.numElementi(1); ++n) {
            const auto a = ga.getAsta1(1, n);
            if (a.TipoAsta == nubrel::TTipoAsta::Trave && a.Filo1 == f1 && a.Filo2 == f2)
                return n;
        }
        ADD_FAILURE() << "no beam " << f1 << "-" << f2;
        return 1;
    };
    for (float luce : {150.0f, 220.0f}) {
        checkdata::TBalcone b;
        b.AppTrave = true;
        b.Piano = 1;
        b.NumApp = num == 0 ? trave(1, 2) : trave(2, 3);
        b.lato = nubrel::TLatoSbalzo::Destro;
        b.NumMaterSolaio = 1;
        b.NumSchema = ++num;
        b.appoggio.X = 250;
        b.appoggio.Z = 320;
        b.appoggio.G1Dx = 300;
        b.appoggio.G2Dx = 200;
        b.appoggio.QDx = 400;
        b.sbalzo.Esiste = 1;
        b.sbalzo.Luce = luce;
        b.sbalzo.CaricoPunta = 100;
        const auto img = vantor2::ImmagineDi(b);
        std::vector<uint8_t> rec(img.data(), img.data() + checkdata::TBalcone::Dimensione);
        checks::TRisorseVerifica r(e.Modello, e.Base + ".calcolazione", 0, checks::TTipoFaseVerifica::FaseVerBalconi);
        checks::VerificaBalconeRecord(rec, r);
        auto rinvio = r.PrendiRinvio();
        rinvio();
        vantor::TImmagineByte<checkdata::TBalcone::Dimensione> out;
        std::memcpy(out.data(), rec.data(), rec.size());
        recs.push_back(vantor2::DaImmagine<checkdata::TBalcone>(out));
    }
    checkdata::ScriviFileRecord(fs::path(e.Base + ".Balconi"), recs);
}

std::unique_ptr<esempio_test::TEsempioCalcolato>& EsempioSolRel()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return e;
    e = esempio_test::EsempioCondiviso("report_allegato_solai");
    if (!e->Riuscito)
        return e;
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerSolai, false);
    ScriviBalconiSol(*e);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return e;
}

// The report with only `ids` ticked (the tree built on the files as they
// are), read back one paragraph or table row per line.
std::string RelazioneSol(esempio_test::TEsempioCalcolato& e, const std::string& base, const std::string& nome,
                         const std::vector<int>& ids, report::TEsitoRelazione& esito,
                         const std::function<void()>& primaDelRun = {}, bool estesa = false)
{
    // The records the test wrote, stamped as a check run leaves them.
    esempio_test::TimbraRecordProva(base, e.Modello);
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), base, "solai");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::ImpostazioniRelazione.RelazioneEstesaSolai = estesa;
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : ids) {
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    }
    if (primaDelRun)
        primaDelRun();
    const fs::path rtf = fs::path(base).parent_path() / nome;
    struct TChiudi {
        ~TChiudi()
        {
            report::ChiudiCalcoliRelazione();
            report::InputMovraRel = nullptr;
            report::SefInputRel.reset();
        }
    } chiudi;
    esito = report::CreaRelazioneSuFile(rtf);
    return TestoDocumentoRtf(rtf);
}

// The data rows of the first table after `etichetta` found after `dopo`.
std::vector<std::vector<std::string>> RigheSol(const std::string& testo, const std::string& dopo,
                                               const std::string& etichetta)
{
    std::vector<std::vector<std::string>> righe;
    auto a = testo.find(dopo);
    if (a == std::string::npos)
        return righe;
    a = testo.find(etichetta, a);
    if (a == std::string::npos)
        return righe;
    std::istringstream s(testo.substr(a));
    std::string riga;
    std::getline(s, riga);
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos) {
            if (!righe.empty())
                break;
            continue;
        }
        std::vector<std::string> celle;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        righe.push_back(celle);
    }
    return righe;
}

std::string CopiaCartellaSolRel(const std::string& base, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(fs::path(base).parent_path()))
        if (f.is_regular_file() && f.path().extension() != ".rtf")
            fs::copy_file(f.path(), dir / f.path().filename());
    return (dir / "Archivio").string();
}

// The bytes of member `e` (from 1) of the result block at `offset`.
std::vector<char> VoceSol(const std::string& file, int64_t offset, int e)
{
    std::ifstream f(file, std::ios::binary);
    f.seekg(offset + static_cast<int64_t>(DimVoceSol) * (e - 1));
    std::vector<char> b(DimVoceSol);
    f.read(b.data(), static_cast<std::streamsize>(b.size()));
    EXPECT_TRUE(f) << file;
    return b;
}

} // namespace

// The default report of the annex: heading, slab model, compact slab tables
// whose rows carry each member's figures at its three sections as the check
// stored them; the governing section of the first strip named by its
// safety factor and outcome.
TEST(AllegatoSolaiRelazione, TabelleCompatteComeIRecord)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    report::TEsitoRelazione esito;
    const std::string t = RelazioneSol(*e, e->Base, "solai.rtf", {151, 152}, esito);
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_NE(t.find(" ALLEGATO A (Verifica Solai e Balconi)"), std::string::npos) << t;
    EXPECT_NE(t.find("Descrizione del modello."), std::string::npos);
    EXPECT_NE(t.find(" Verifica Solai."), std::string::npos);
    // The check run took the default least span moment (load · span² / 12),
    // and the model description says so.
    const int momMaxCamp = checkdata::PreferenzeVerifiche().Slu.Stc.MomMaxCamp; // a copy: the record is packed
    EXPECT_EQ(momMaxCamp, 12);
    EXPECT_NE(t.find("minimo del momento pari a:"), std::string::npos);
    EXPECT_NE(t.find(" = (Carico · Luce²) / 12"), std::string::npos);

    const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(fs::path(e->Base + ".SolaiTC"));
    ASSERT_FALSE(strisce.empty());
    // The bending rows: strip number in the first row of a strip, member
    // number in the first row of a member, three sections each.
    const auto righe = RigheSol(t, " Verifica Solai.", "Verifiche a PressoTensoFlessione");
    ASSERT_GT(righe.size(), 2u);
    EXPECT_EQ(righe[1][0], "Trave Continua");
    int striscia = -1, asta = 0, sezione = 0, verificate = 0;
    for (std::size_t i = 2; i < righe.size(); ++i) {
        const auto& c = righe[i];
        ASSERT_EQ(c.size(), 14u) << i;
        if (!c[0].empty()) {
            striscia = std::stoi(c[0]) - 1;
            ++verificate;
        }
        if (!c[3].empty()) {
            asta = std::stoi(c[3]);
            sezione = 0;
        } else {
            ++sezione;
        }
        ASSERT_GE(striscia, 0);
        const auto& r = strisce[static_cast<std::size_t>(striscia)];
        ASSERT_NE(r.EsitoVerifica, checkdata::EV_None);
        const auto b = VoceSol(e->Base + ".StcRis", r.IndStream, asta);
        const std::size_t o = OffSluSol + DimSluSol * static_cast<std::size_t>(sezione);
        SCOPED_TRACE("striscia " + std::to_string(striscia + 1) + " asta " + std::to_string(asta) + " sezione " +
                     std::to_string(sezione));
        EXPECT_EQ(c[5], FmtSol("%.2f", CampoFloatSol(b, o + 76)));
        EXPECT_EQ(c[6], FmtSol("%.2f", CampoFloatSol(b, o + 80) / 100));
        EXPECT_EQ(c[8], FmtSol("%.2f", CampoFloatSol(b, o + 88) / 100));
        const float cs = CampoFloatSol(b, o + 92);
        EXPECT_EQ(c[12], cs < 20 ? FmtSol("%.2f", cs) : std::string("-"));
        EXPECT_EQ(c[13], cs < 1 ? "NV" : "V");
    }
    int attese = 0;
    for (const auto& r : strisce)
        attese += r.EsitoVerifica != checkdata::EV_None ? 1 : 0;
    EXPECT_EQ(verificate, attese);

    // The first strip: its governing section (least bending safety factor
    // over its members and sections) printed with that factor.
    const auto& r0 = strisce[0];
    float csMin = 1e30f, mGov = 0;
    for (int a = 1; a <= r0.NAste; ++a) {
        const auto b = VoceSol(e->Base + ".StcRis", r0.IndStream, a);
        for (int s = 0; s < 3; ++s) {
            const std::size_t o = OffSluSol + DimSluSol * static_cast<std::size_t>(s);
            if (CampoFloatSol(b, o + 92) < csMin) {
                csMin = CampoFloatSol(b, o + 92);
                mGov = CampoFloatSol(b, o + 80) / 100;
            }
        }
    }
    bool trovata = false;
    for (std::size_t i = 2; i < righe.size() && !trovata; ++i)
        trovata = righe[i][6] == FmtSol("%.2f", mGov) && righe[i][12] == FmtSol("%.2f", csMin) &&
                  righe[i][13] == (csMin < 1 ? "NV" : "V");
    EXPECT_TRUE(trovata) << "M " << mGov << " S " << csMin;

    // The geometry of the strips: the example's bays are 5.00 m along X
    // (spans of the strips resting on the X beams are the Y bays, 4.50 m).
    const auto geo = RigheSol(t, " Verifica Solai.", "- DATI GEOMETRICI E CARICHI -");
    ASSERT_GT(geo.size(), 1u);
    EXPECT_EQ(geo[0][3], "Asta");
    for (std::size_t i = 1; i < geo.size(); ++i)
        EXPECT_TRUE(geo[i][4] == "450.00" || geo[i][4] == "500.00") << geo[i][4];
}

// The balcony tables: 154 prints the most stressed balcony of the floor
// (the longer one, of least bending safety), 155 both, each with the
// figures of its record.
TEST(AllegatoSolaiRelazione, BalconiPiuSollecitatoETutti)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    const auto bal = checkdata::LeggiFileRecord<checkdata::TBalcone>(fs::path(e->Base + ".Balconi"));
    ASSERT_EQ(bal.size(), 2u);
    float csMin[2];
    for (int i = 0; i < 2; ++i) {
        const auto b = VoceSol(e->Base + ".BalRis", bal[static_cast<std::size_t>(i)].IndStream, 1);
        csMin[i] = 1e30f;
        for (int s = 0; s < 3; ++s)
            csMin[i] = std::min(csMin[i], CampoFloatSol(b, OffSluSol + DimSluSol * static_cast<std::size_t>(s) + 92));
    }
    ASSERT_LT(csMin[1], csMin[0]) << "the 2.20 m balcony is the more stressed";
    for (int tutti = 0; tutti <= 1; ++tutti) {
        SCOPED_TRACE(tutti);
        report::TEsitoRelazione esito;
        const std::string t =
            RelazioneSol(*e, e->Base, "balconi.rtf", {151, tutti ? 155 : 154}, esito);
        ASSERT_TRUE(esito.scritto);
        EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
        const auto righe = RigheSol(t, " Verifica Balconi", "Verifiche a PressoTensoFlessione");
        ASSERT_EQ(righe.size(), 2u + (tutti ? 6u : 3u)) << t;
        // The first printed balcony and its identity.
        const std::size_t primo = tutti ? 0 : 1;
        EXPECT_EQ(righe[2][1], std::to_string(bal[primo].NumApp));
        EXPECT_EQ(righe[2][3], "Laterocemento 20+4");
        const auto b = VoceSol(e->Base + ".BalRis", bal[primo].IndStream, 1);
        for (int s = 0; s < 3; ++s) {
            const auto& c = righe[2 + static_cast<std::size_t>(s)];
            const std::size_t o = OffSluSol + DimSluSol * static_cast<std::size_t>(s);
            const float cs = CampoFloatSol(b, o + 92);
            EXPECT_EQ(c[6], FmtSol("%.2f", CampoFloatSol(b, o + 80) / 100));
            EXPECT_EQ(c[12], cs < 20 ? FmtSol("%.2f", cs) : std::string("-"));
            EXPECT_EQ(c[13], cs < 1 ? "NV" : "V");
        }
        // The span: the balcony's cantilever length.
        const auto geo = RigheSol(t, " Verifica Balconi", "- DATI GEOMETRICI E CARICHI -");
        ASSERT_GE(geo.size(), 2u);
        EXPECT_EQ(geo[1][4], FmtSol("%.2f", bal[primo].sbalzo.Luce));
        EXPECT_EQ(geo[1][2], tutti ? "1-2" : "2-3") << "the supporting beam's fixed lines";
        // The vertical seismic line load of the rib over the example floor's
        // own module (kind 1: rib 10 cm at 50 cm spacing): daN/cm to daN/m².
        double sismaZ = 0;
        std::memcpy(&sismaZ, b.data() + 92, sizeof sismaZ);
        EXPECT_EQ(geo[1].back(), FmtSol("%1.0f", std::abs(sismaZ * 10000.0 / 50.0)));
        EXPECT_GT(std::abs(sismaZ), 0) << "a cantilever takes the vertical seismic action";
        // Under NTC 2018 the calculation takes for a cantilever's service load
        // ψ1 ≥ 0.7 and ψ2 ≥ 0.6: the floor table prints those.
        const auto piani = RigheSol(t, " Verifica Balconi", "Impalcato");
        const auto du = e->Modello.DatiGenModello.getValDestUso(1);
        ASSERT_GE(piani.size(), 1u);
        EXPECT_EQ(piani[0][0], "Piano 1");
        EXPECT_EQ(piani[0][3], FmtSol("%1.1f", std::max(du.Psi1, 0.7f)));
        EXPECT_EQ(piani[0][4], FmtSol("%1.1f", std::max(du.Psi2, 0.6f)));
    }
}

// An empty strip file: the annex heading and nothing of the slab model.
TEST(AllegatoSolaiRelazione, FileStrisceVuotoSoloTitolo)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    const std::string base = CopiaCartellaSolRel(e->Base, "report_allegato_solai_vuoto");
    { std::ofstream(base + ".SolaiTC", std::ios::binary | std::ios::trunc); }
    report::TEsitoRelazione esito;
    const std::string t = RelazioneSol(*e, base, "vuoto.rtf", {151}, esito);
    ASSERT_TRUE(esito.scritto);
    EXPECT_NE(t.find(" ALLEGATO A (Verifica Solai e Balconi)"), std::string::npos) << t;
    EXPECT_EQ(t.find("Descrizione del modello."), std::string::npos);
    EXPECT_EQ(t.find("Verifiche a PressoTensoFlessione"), std::string::npos);
}

// Records of another calculation (the check run's stamp names another):
// one line, no table, the paragraph among the skipped ones.
TEST(AllegatoSolaiRelazione, RecordPrecedentiAlCalcoloUnaRiga)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    const std::string base = CopiaCartellaSolRel(e->Base, "report_allegato_solai_vecchi");
    esempio_test::TimbraRecordProva(base, e->Modello);
    esempio_test::TCalcoloRipetuto ripetuto(base, e->Modello);
    report::TEsitoRelazione esito;
    const std::string t = RelazioneSol(*e, base, "vecchi.rtf", {151, 152}, esito);
    ASSERT_TRUE(esito.scritto);
    EXPECT_NE(t.find("Le verifiche dei solai sono precedenti alle ultime modifiche del modello o del calcolo"),
              std::string::npos)
        << t;
    const auto capitolo = t.find(" Verifica Solai.");
    ASSERT_NE(capitolo, std::string::npos);
    EXPECT_EQ(t.find("Verifiche a PressoTensoFlessione", capitolo), std::string::npos);
    ASSERT_EQ(esito.saltati.size(), 1u);
    EXPECT_EQ(esito.saltati[0].id, 152);
}

// The strip file gone between the settings and the run: an Italian error
// ends the run and the earlier report stays as it was.
TEST(AllegatoSolaiRelazione, FileStrisceMancanteErroreEReportPrecedenteIntatto)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    const std::string base = CopiaCartellaSolRel(e->Base, "report_allegato_solai_mancante");
    const fs::path rtf = fs::path(base).parent_path() / "mancante.rtf";
    { std::ofstream(rtf) << "{\\rtf1 precedente}"; }
    report::TEsitoRelazione esito;
    try {
        RelazioneSol(*e, base, "mancante.rtf", {151}, esito, [&] { fs::remove(base + ".SolaiTC"); });
        ADD_FAILURE() << "the run went through without the strip file";
    } catch (const vantor::EMovra& ex) {
        EXPECT_NE(std::string(ex.what()).find("mancante"), std::string::npos) << ex.what();
        EXPECT_NE(std::string(ex.what()).find("Archivio.SolaiTC"), std::string::npos) << ex.what();
    }
    std::ifstream f(rtf);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str(), "{\\rtf1 precedente}");
    EXPECT_FALSE(fs::exists(fs::path(rtf.string() + ".tmp~")));
}

// The extended layout (the settings' default): one block per strip, its
// bending rows with the member number alone ahead of the figures of its
// record.
TEST(AllegatoSolaiRelazione, RelazioneEstesaUnBloccoPerStriscia)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    report::TEsitoRelazione esito;
    const std::string t = RelazioneSol(*e, e->Base, "estesa.rtf", {151, 152, 154}, esito, {}, true);
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(fs::path(e->Base + ".SolaiTC"));
    ASSERT_FALSE(strisce.empty());
    const auto& r = strisce[0];
    ASSERT_NE(r.EsitoVerifica, checkdata::EV_None);
    EXPECT_NE(t.find(" - Trave Continua N°  1 - Nome Sezione: Laterocemento 20+4"), std::string::npos) << t;
    const auto righe = RigheSol(t, " - Trave Continua N°  1 - ", "Verifiche a PressoTensoFlessione");
    ASSERT_EQ(righe.size(), 2u + 3u * static_cast<std::size_t>(r.NAste));
    EXPECT_EQ(righe[1][0], "Asta");
    for (int a = 1; a <= r.NAste; ++a) {
        const auto b = VoceSol(e->Base + ".StcRis", r.IndStream, a);
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE("asta " + std::to_string(a) + " sezione " + std::to_string(s));
            const auto& c = righe[2 + 3 * static_cast<std::size_t>(a - 1) + static_cast<std::size_t>(s)];
            ASSERT_EQ(c.size(), 11u);
            EXPECT_EQ(c[0], s == 0 ? std::to_string(a) : std::string());
            const std::size_t o = OffSluSol + DimSluSol * static_cast<std::size_t>(s);
            const float cs = CampoFloatSol(b, o + 92);
            EXPECT_EQ(c[3], FmtSol("%.2f", CampoFloatSol(b, o + 80) / 100));
            EXPECT_EQ(c[9], cs < 20 ? FmtSol("%.2f", cs) : std::string("-"));
            EXPECT_EQ(c[10], cs < 1 ? "NV" : "V");
        }
    }
    EXPECT_NE(t.find(" - BALCONE N° "), std::string::npos);
}

// The minimum span moment of the preferences, q L² / n, in the model
// description.
TEST(AllegatoSolaiRelazione, MomentoMinimoDellePreferenze)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    auto& p = checkdata::PreferenzeVerifiche();
    const auto prima = p.Slu.Stc.MomMaxCamp;
    p.Slu.Stc.MomMaxCamp = 12;
    report::TEsitoRelazione esito;
    const std::string t = RelazioneSol(*e, e->Base, "momento.rtf", {151}, esito);
    p.Slu.Stc.MomMaxCamp = prima;
    ASSERT_TRUE(esito.scritto);
    EXPECT_NE(t.find("minimo del momento pari a:"), std::string::npos) << t;
    EXPECT_NE(t.find(" = (Carico · Luce²) / 12"), std::string::npos) << t;
}

// Strips and balconies generated but never checked (outcome 0): the tree
// does not offer the annex; once checked it does.
TEST(AllegatoSolaiRelazione, AllegatoOffertoSoloDopoLaVerifica)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    const std::string base = CopiaCartellaSolRel(e->Base, "report_allegato_solai_non_verificati");
    auto offerti = [&] {
        report::ImpostaContestoRelazione(e->Modello, e->Calcolo.GetPSefInput(), base, "solai");
        report::ImpostazioniRelazione = {};
        report::ImpostazioniDefault(report::ImpostazioniRelazione);
        report::RipristinaAlberoParagrafi();
        std::vector<int> v;
        for (int id : {151, 152, 153, 154, 155})
            if (report::NodiAlberoParagrafi[static_cast<std::size_t>(id)] != 0)
                v.push_back(id);
        report::InputMovraRel = nullptr;
        report::SefInputRel.reset();
        return v;
    };
    EXPECT_EQ(offerti(), (std::vector<int>{151, 152, 153, 154, 155}));
    // The outcome byte of every record set back to "not checked".
    auto azzera = [](const std::string& file, std::size_t dim, std::size_t off) {
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        const auto n = static_cast<std::size_t>(fs::file_size(file)) / dim;
        for (std::size_t i = 0; i < n; ++i) {
            f.seekp(static_cast<std::streamoff>(i * dim + off));
            f.put(0);
        }
    };
    azzera(base + ".Balconi", checkdata::TBalcone::Dimensione, 671);
    EXPECT_EQ(offerti(), (std::vector<int>{151, 152}));
    azzera(base + ".SolaiTC", checkdata::TSolaiTraveContinua::Dimensione, 16963);
    EXPECT_TRUE(offerti().empty());
}

// The service checks switched on for the characteristic combination: the
// stress, crack and deflection tables carry the record's figures (σc at
// 944 + 96 (3 c + s) + 12 of an entry, the stress factor at + 20, the
// deflection factor of combination c at 1808 + 24 c + 16).
TEST(AllegatoSolaiRelazione, VerificheDiEsercizioComeIRecord)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    const std::string base = CopiaCartellaSolRel(e->Base, "report_allegato_solai_sle");
    auto& p = checkdata::PreferenzeVerifiche();
    const auto prima = p;
    p.Sle.Stc.Rara.TensioniEse = true;
    p.Sle.Stc.Rara.CoefTensLimCLS = 0.6f;
    p.Sle.Stc.Rara.CoefTensLimACC = 0.8f;
    p.Sle.Stc.Rara.Fessurazione = true;
    p.Sle.Stc.Rara.AmpiezzaMax = 0.4f;
    p.Sle.Stc.Rara.Deformabilita = true;
    p.Sle.Stc.Rara.FrecciaMax = 1.0f / 250;
    {
        checkdata::ImpostaNomeFileTmp(base);
        checks::TMotoreVerifiche mv(e->Modello, base, base + ".calcolazione");
        mv.NumThread = 1;
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerSolai, false);
        checkdata::ImpostaNomeFileTmp(e->Base);
    }
    report::TEsitoRelazione esito;
    const std::string t = RelazioneSol(*e, base, "sle.rtf", {151, 152}, esito);
    const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(fs::path(base + ".SolaiTC"));
    const auto ten = RigheSol(t, " Verifica Solai.", "Stato Tensionale");
    const auto def = RigheSol(t, " Verifica Solai.", "Deformabilità");
    p = prima;
    ASSERT_TRUE(esito.scritto);
    EXPECT_NE(t.find("- VERIFICHE DI ESERCIZIO -"), std::string::npos);
    EXPECT_NE(t.find("Fessurazione"), std::string::npos);
    ASSERT_FALSE(strisce.empty());
    const auto& r = strisce[0];
    // Stress rows of the first strip: its members' three sections.
    ASSERT_GE(ten.size(), 2u + 3u * static_cast<std::size_t>(r.NAste));
    EXPECT_EQ(ten[2][0], "1");
    EXPECT_EQ(ten[2][4], "Caratteristica");
    for (int a = 1; a <= r.NAste; ++a) {
        const auto b = VoceSol(base + ".StcRis", r.IndStream, a);
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE("asta " + std::to_string(a) + " sezione " + std::to_string(s));
            const auto& c = ten[2 + 3 * static_cast<std::size_t>(a - 1) + static_cast<std::size_t>(s)];
            ASSERT_EQ(c.size(), 14u);
            const std::size_t o = 944 + 96 * static_cast<std::size_t>(s);
            const float cs = CampoFloatSol(b, o + 20);
            EXPECT_EQ(c[8], FmtSol("%.2f", CampoFloatSol(b, o + 12)));
            EXPECT_EQ(c[10], FmtSol("%.2f", r.TensLimCls[0]));
            EXPECT_EQ(c[12], cs < 20 ? FmtSol("%.2f", cs) : std::string("-"));
            EXPECT_EQ(c[13], cs < 1 ? "NV" : "V");
        }
    }
    // One deflection row per member.
    ASSERT_GE(def.size(), 1u + static_cast<std::size_t>(r.NAste));
    for (int a = 1; a <= r.NAste; ++a) {
        const auto b = VoceSol(base + ".StcRis", r.IndStream, a);
        double cs = 0;
        std::memcpy(&cs, b.data() + 1808 + 16, sizeof cs);
        const auto& c = def[static_cast<std::size_t>(a)];
        ASSERT_EQ(c.size(), 10u);
        EXPECT_EQ(c[7], FmtSol("%1.5f", 1.0 / 250));
        EXPECT_EQ(c[8], cs < 20 ? FmtSol("%.2f", cs) : std::string("-"));
        EXPECT_EQ(c[9], cs < 1 ? "NV" : "V");
    }
}

// An intervention on an existing building whose strips carry no joist bars
// (new floors): they are reported in the chapter of new floors, not lost
// behind the chapter of existing ones.
TEST(AllegatoSolaiRelazione, InterventoConSolaiNuovi)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    auto& cod = e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto prima = cod.TipoIntervento;
    cod.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
    report::TEsitoRelazione esito;
    std::string t;
    try {
        t = RelazioneSol(*e, e->Base, "intervento.rtf", {152}, esito);
    } catch (...) {
        cod.TipoIntervento = prima;
        throw;
    }
    cod.TipoIntervento = prima;
    ASSERT_TRUE(esito.scritto);
    // No strip of the example keeps joist bars: no chapter of existing floors.
    EXPECT_EQ(t.find(" Verifica Solai Esistenti."), std::string::npos) << t;
    const auto nuovi = t.find(" Verifica Solai.");
    ASSERT_NE(nuovi, std::string::npos);
    EXPECT_NE(t.find("Verifiche a PressoTensoFlessione", nuovi), std::string::npos);
}

// The whole default report of the example after its check run: the annex of
// floors and balconies is the first lettered annex, after the checks.
TEST(AllegatoSolaiRelazione, RelazioneCompletaConAllegato)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    report::ImpostaContestoRelazione(e->Modello, e->Calcolo.GetPSefInput(), e->Base, "solai");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    const fs::path rtf = fs::path(e->Base).parent_path() / "completa.rtf";
    report::TEsitoRelazione esito;
    {
        struct TChiudi {
            ~TChiudi()
            {
                report::ChiudiCalcoliRelazione();
                report::InputMovraRel = nullptr;
                report::SefInputRel.reset();
            }
        } chiudi;
        esito = report::CreaRelazioneSuFile(rtf);
    }
    ASSERT_TRUE(esito.scritto);
    const std::string t = TestoDocumentoRtf(rtf);
    const auto allegati = t.find(" ALLEGATI.");
    const auto solai = t.find(" ALLEGATO A (Verifica Solai e Balconi)");
    ASSERT_NE(allegati, std::string::npos);
    ASSERT_NE(solai, std::string::npos);
    EXPECT_LT(allegati, solai);
    EXPECT_LT(t.find("Verifica Aste."), allegati);
    EXPECT_NE(t.find(" - Trave Continua N°  1 - Nome Sezione: Laterocemento 20+4", solai), std::string::npos);
    EXPECT_NE(t.find(" - BALCONE N° ", solai), std::string::npos);
}

// The service envelopes of the compact chapter: per combination a table
// whose rows carry each member's envelope at its three sections as the
// check kept it in the entry (moments in daN·m).
TEST(AllegatoSolaiRelazione, InviluppiDiEsercizioComeIRecord)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    report::TEsitoRelazione esito;
    const std::string t = RelazioneSol(*e, e->Base, "solai_sle.rtf", {151, 152}, esito);
    ASSERT_TRUE(esito.scritto);
    EXPECT_EQ(t.find("Gli inviluppi delle combinazioni di esercizio non sono conservati"), std::string::npos);
    const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(fs::path(e->Base + ".SolaiTC"));
    ASSERT_FALSE(strisce.empty());
    const char* titoli[3] = {"Stato Limite di Esercizio - Caratteristiche", "Stato Limite di Esercizio - Frequenti",
                             "Stato Limite di Esercizio - Quasi Permanenti"};
    // The chapter prints a figure below half a hundredth as 0.00.
    auto doppio = [](const std::vector<char>& b, std::size_t off) {
        double v = 0;
        std::memcpy(&v, b.data() + off, sizeof v);
        return v;
    };
    auto f2 = [](double v) { return FmtSol("%.2f", std::abs(v) < 0.005 ? 0.0 : v); };
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(titoli[k]);
        int striscia = -1, asta = 0, sezione = 0, dati = 0;
        for (const auto& c : RigheSol(t, " Verifica Solai.", titoli[k])) {
            if (c.size() != 12 || c[4] == "X [cm]")
                continue;
            if (!c[0].empty())
                striscia = std::stoi(c[0]) - 1;
            if (!c[3].empty()) {
                asta = std::stoi(c[3]);
                sezione = 0;
            } else {
                ++sezione;
            }
            ASSERT_GE(striscia, 0);
            const auto& r = strisce[static_cast<std::size_t>(striscia)];
            const auto b = VoceSol(e->Base + ".StcRis", r.IndStream, asta);
            const std::size_t o = 944 + 96 * (3 * k + static_cast<std::size_t>(sezione));
            ASSERT_EQ(b[o + 88], 1) << "the entry keeps the envelope";
            EXPECT_EQ(c[5], f2(doppio(b, o + 40) / 100));   // M max
            EXPECT_EQ(c[6], f2(doppio(b, o + 64) / 100));   // M min
            EXPECT_EQ(c[7], f2(doppio(b, o + 32)));         // N max
            EXPECT_EQ(c[10], f2(doppio(b, o + 72)));        // V min
            EXPECT_EQ(c[11], f2(doppio(b, o + 80)));        // Uz min
            ++dati;
        }
        EXPECT_GT(dati, 2) << t;
    }
}

namespace {

// Writes the bending safety factor of section s (0..2) of member `a` (from 1)
// of the strip whose results start at `offset`.
void ScriviCsSol(const std::string& file, int64_t offset, int a, int s, float cs)
{
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(offset + static_cast<int64_t>(DimVoceSol) * (a - 1) + static_cast<int64_t>(OffSluSol + DimSluSol * s + 92));
    f.write(reinterpret_cast<const char*>(&cs), sizeof cs);
    EXPECT_TRUE(f) << file;
}

// The bending rows (after the two header rows) of every bending table of `t`.
std::vector<std::vector<std::string>> RigheFlessioneSol(const std::string& t)
{
    std::vector<std::vector<std::string>> out;
    const std::string titolo = "Verifiche a PressoTensoFlessione";
    for (std::size_t p = t.find(titolo); p != std::string::npos; p = t.find(titolo, p + 1)) {
        const auto r = RigheSol(t.substr(p), titolo, titolo);
        if (r.size() > 2)
            out.insert(out.end(), r.begin() + 2, r.end());
    }
    return out;
}

} // namespace

// The outcome filter on the slab tables, with the first strip's member 1
// failing at its three sections (S 0.80) and member 2 at its middle one
// only: "failed only" prints every member with a failing section (member 2
// among them: one failing section fails the member, a signed report must
// not hide it), "verified only" the members all of whose sections pass;
// the counts from the records.
TEST(AllegatoSolaiRelazione, FiltroEsitoSoloNonVerificatiSoloNV)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    const std::string base = CopiaCartellaSolRel(e->Base, "report_allegato_solai_filtro");
    const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(fs::path(base + ".SolaiTC"));
    ASSERT_FALSE(strisce.empty());
    ASSERT_GE(strisce[0].NAste, 2);
    ASSERT_NE(strisce[0].EsitoVerifica, checkdata::EV_None);
    for (int s = 0; s < 3; ++s)
        ScriviCsSol(base + ".StcRis", strisce[0].IndStream, 1, s, 0.8f);
    ScriviCsSol(base + ".StcRis", strisce[0].IndStream, 2, 1, 0.8f);
    // A member fails when any of its sections fails: member 1 fails at every
    // section, member 2 at its middle one only; over the checked strips.
    std::size_t falliti = 0, passati = 0;
    for (const auto& r : strisce) {
        if (r.EsitoVerifica == checkdata::EV_None)
            continue;
        for (int a = 1; a <= r.NAste; ++a) {
            const auto b = VoceSol(base + ".StcRis", r.IndStream, a);
            bool passa = true;
            for (int s = 0; s < 3; ++s)
                passa = passa && !(CampoFloatSol(b, OffSluSol + DimSluSol * static_cast<std::size_t>(s) + 92) < 1);
            (passa ? passati : falliti) += 1;
        }
    }
    ASSERT_GE(falliti, 2u);
    for (const bool soloVerificati : {false, true}) {
        SCOPED_TRACE(soloVerificati ? "solo verificati" : "solo non verificati");
        report::TEsitoRelazione esito;
        const std::string t = RelazioneSol(*e, base, "filtro.rtf", {151, 152}, esito, [&] {
            report::ImpostazioniRelazione.FiltraElementi = true;
            report::ImpostazioniRelazione.SoloVerificati = soloVerificati;
        });
        ASSERT_TRUE(esito.scritto);
        const auto righe = RigheFlessioneSol(t);
        ASSERT_EQ(righe.size(), 3 * (soloVerificati ? passati : falliti)) << t;
        std::vector<std::string> aste;
        bool primaStriscia = true;
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const auto& c = righe[i];
            ASSERT_EQ(c.size(), 14u);
            // Among the verified no section fails; among the failed every
            // member shows at least one failing section of its three.
            if (soloVerificati) {
                EXPECT_NE(c[13], "NV");
            } else if (i % 3 == 2) {
                EXPECT_TRUE(c[13] == "NV" || righe[i - 1][13] == "NV" || righe[i - 2][13] == "NV") << i;
            }
            if (!c[0].empty())
                primaStriscia = c[0] == "1";
            if (primaStriscia && !c[3].empty())
                aste.push_back(c[3]);
        }
        // The first strip: members 1 and 2 among the failed, neither among the verified.
        EXPECT_EQ(std::count(aste.begin(), aste.end(), "1"), soloVerificati ? 0 : 1);
        EXPECT_EQ(std::count(aste.begin(), aste.end(), "2"), soloVerificati ? 0 : 1);
    }
}

// The compact and the extended forms list the same members: one row group
// per member of every checked strip, and one per balcony, counted from each
// report.
TEST(AllegatoSolaiRelazione, FormaCompattaEdEstesaStessiElementi)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(fs::path(e->Base + ".SolaiTC"));
    std::size_t attese = 0;
    for (const auto& r : strisce)
        attese += r.EsitoVerifica != checkdata::EV_None ? static_cast<std::size_t>(r.NAste) : 0;
    ASSERT_GT(attese, 0u);
    std::size_t conteggio[2] = {0, 0};
    for (const bool estesa : {false, true}) {
        report::TEsitoRelazione esito;
        const std::string t =
            RelazioneSol(*e, e->Base, estesa ? "estesa2.rtf" : "compatta2.rtf", {151, 152}, esito, {}, estesa);
        ASSERT_TRUE(esito.scritto);
        const auto righe = RigheFlessioneSol(t);
        EXPECT_EQ(righe.size(), 3 * attese) << estesa;
        for (const auto& c : righe) {
            ASSERT_EQ(c.size(), estesa ? 11u : 14u);
            conteggio[estesa ? 1 : 0] += c[estesa ? 0 : 3].empty() ? 0 : 1;
        }
    }
    EXPECT_EQ(conteggio[0], attese);
    EXPECT_EQ(conteggio[1], attese);
    // All the balconies (155): the two of the example in both forms, three
    // bending rows each.
    const auto bal = checkdata::LeggiFileRecord<checkdata::TBalcone>(fs::path(e->Base + ".Balconi"));
    for (const bool estesa : {false, true}) {
        SCOPED_TRACE(estesa ? "balconi, estesa" : "balconi, compatta");
        report::TEsitoRelazione esito;
        const std::string t =
            RelazioneSol(*e, e->Base, estesa ? "estesa3.rtf" : "compatta3.rtf", {151, 155}, esito, {}, estesa);
        ASSERT_TRUE(esito.scritto);
        const auto righe = RigheFlessioneSol(t);
        EXPECT_EQ(righe.size(), 3 * bal.size()) << t;
        std::size_t gruppi = 0;
        for (const auto& c : righe)
            gruppi += c[estesa ? 0 : 1].empty() ? 0 : 1;
        EXPECT_EQ(gruppi, bal.size());
    }
}

// A balcony whose results cannot be read (the results file cut before its
// block): no rows of its own in the balcony tables, the other balcony's
// rows as before, and one line naming it.
TEST(AllegatoSolaiRelazione, BalconeIlleggibileNessunaRigaEUnaNota)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    const std::string base = CopiaCartellaSolRel(e->Base, "report_allegato_solai_balcone_illeggibile");
    const auto bal = checkdata::LeggiFileRecord<checkdata::TBalcone>(fs::path(base + ".Balconi"));
    ASSERT_EQ(bal.size(), 2u);
    const std::size_t tagliato = bal[0].IndStream > bal[1].IndStream ? 0 : 1, letto = 1 - tagliato;
    fs::resize_file(base + ".BalRis", static_cast<std::uintmax_t>(bal[tagliato].IndStream) + DimVoceSol / 2);
    report::TEsitoRelazione esito;
    const std::string t = RelazioneSol(*e, base, "balcone.rtf", {151, 155}, esito);
    ASSERT_TRUE(esito.scritto);
    const auto righe = RigheSol(t, " Verifica Balconi", "Verifiche a PressoTensoFlessione");
    ASSERT_EQ(righe.size(), 2u + 3u) << t;
    EXPECT_EQ(righe[2][1], std::to_string(bal[letto].NumApp));
    const auto taglio = RigheSol(t, " Verifica Balconi", "Verifiche a Taglio");
    ASSERT_EQ(taglio.size(), 1u + 3u) << t;
    const std::string nota = "Balconi senza risultati di verifica (verifica non eseguita o risultati illeggibili), "
                             "non riportati nelle tabelle di verifica: " +
                             std::to_string(bal[tagliato].NumApp) + " (Imp. ";
    const std::size_t p = t.find(nota);
    ASSERT_NE(p, std::string::npos) << t;
    EXPECT_EQ(t.find(nota, p + 1), std::string::npos) << "one line";
}

// A strip whose results cannot be read (the results file cut inside its
// block): its members get no bending rows, the other strips keep theirs,
// and one line names it.
TEST(AllegatoSolaiRelazione, StrisciaIlleggibileNessunaRigaEUnaNota)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    const std::string base = CopiaCartellaSolRel(e->Base, "report_allegato_solai_striscia_illeggibile");
    const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(fs::path(base + ".SolaiTC"));
    // The checked strip whose block lies last in the results file.
    std::size_t ultima = strisce.size(), attese = 0;
    for (std::size_t i = 0; i < strisce.size(); ++i)
        if (strisce[i].EsitoVerifica != checkdata::EV_None) {
            attese += static_cast<std::size_t>(strisce[i].NAste);
            if (ultima == strisce.size() || strisce[i].IndStream > strisce[ultima].IndStream)
                ultima = i;
        }
    ASSERT_LT(ultima, strisce.size());
    ASSERT_GT(attese, static_cast<std::size_t>(strisce[ultima].NAste)) << "another strip stays readable";
    fs::resize_file(base + ".StcRis", static_cast<std::uintmax_t>(strisce[ultima].IndStream) + DimVoceSol / 2);
    report::TEsitoRelazione esito;
    const std::string t = RelazioneSol(*e, base, "striscia.rtf", {151, 152}, esito);
    ASSERT_TRUE(esito.scritto);
    const auto righe = RigheFlessioneSol(t);
    EXPECT_EQ(righe.size(), 3 * (attese - static_cast<std::size_t>(strisce[ultima].NAste))) << t;
    for (const auto& c : righe)
        ASSERT_NE(c[0], std::to_string(ultima + 1));
    const std::string nota = "Travi continue senza risultati di verifica (verifica non eseguita o risultati "
                             "illeggibili), non riportati nelle tabelle di verifica: ";
    const std::size_t p = t.find(nota);
    ASSERT_NE(p, std::string::npos) << t;
    EXPECT_NE(t.substr(p + nota.size(), 20).find(std::to_string(ultima + 1)), std::string::npos);
    EXPECT_EQ(t.find(nota, p + 1), std::string::npos) << "one line";
}

namespace {

template <class T>
T CampoSol(const std::vector<char>& b, std::size_t off)
{
    T v{};
    std::memcpy(&v, b.data() + off, sizeof v);
    return v;
}

// Writes `v` at `off` of member `a` (from 1) of the strip whose results
// start at `offset`.
template <class T>
void ScriviCampoSol(const std::string& file, int64_t offset, int a, std::size_t off, T v)
{
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(offset + static_cast<int64_t>(DimVoceSol) * (a - 1) + static_cast<int64_t>(off));
    f.write(reinterpret_cast<const char*>(&v), sizeof v);
    EXPECT_TRUE(f) << file;
}

// Offsets of the service blocks of an entry: combination k, section s at
// 944 + 96 (3 k + s) (crack width at + 0, its safety factor at + 8, the
// envelope's largest and least moment at + 40 and + 64, the envelope flag at
// + 88, the side of the crack width at + 89); the deflection of combination
// k at 1808 + 24 k (the two ratios, the safety factor).
constexpr std::size_t OffSleSol = 944, DimSleSol = 96, OffDefoSol = 1808, DimDefoSol = 24;

} // namespace

// The cracking and deflection rows of the extended and of the compact form
// against the entry of the first strip: the moment a crack width was
// computed under (the envelope's least or largest, as the entry keeps the
// side), the crack width and its limit, the deflection ratio of larger
// magnitude; the safety value up to 20 (10 for the deflection) a number in
// the extended form, ">20" / ">10" above, below 20 a number in the compact
// form, "-" from 20 up. Member 1's factors set on the bounds: 20 and 20.01
// at its first two sections, a deflection factor of 10 and of 10.5 (member
// 2); member 3 keeps the check's own.
TEST(AllegatoSolaiRelazione, RigheFessurazioneEDeformabilitaNelleDueForme)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    const std::string base = CopiaCartellaSolRel(e->Base, "report_allegato_solai_righe_sle");
    auto& p = checkdata::PreferenzeVerifiche();
    const auto prima = p;
    p.Sle.Stc.Rara.Fessurazione = true;
    p.Sle.Stc.Rara.AmpiezzaMax = 0.4f;
    p.Sle.Stc.Rara.Deformabilita = true;
    p.Sle.Stc.Rara.FrecciaMax = 1.0f / 250;
    {
        checkdata::ImpostaNomeFileTmp(base);
        checks::TMotoreVerifiche mv(e->Modello, base, base + ".calcolazione");
        mv.NumThread = 1;
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerSolai, false);
        checkdata::ImpostaNomeFileTmp(e->Base);
    }
    const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(fs::path(base + ".SolaiTC"));
    ASSERT_FALSE(strisce.empty());
    const auto& r = strisce[0];
    ASSERT_GE(r.NAste, 2);
    const std::string ris = base + ".StcRis";
    ScriviCampoSol(ris, r.IndStream, 1, OffSleSol + 8, 20.0f);
    ScriviCampoSol(ris, r.IndStream, 1, OffSleSol + DimSleSol + 8, 20.01f);
    ScriviCampoSol(ris, r.IndStream, 1, OffDefoSol + 16, 10.0);
    ScriviCampoSol(ris, r.IndStream, 2, OffDefoSol + 16, 10.5);
    std::string testi[2];
    for (const bool estesa : {true, false}) {
        report::TEsitoRelazione esito;
        testi[estesa ? 1 : 0] = RelazioneSol(*e, base, estesa ? "righe_e.rtf" : "righe_c.rtf", {151, 152}, esito, {}, estesa);
        ASSERT_TRUE(esito.scritto);
    }
    p = prima;
    int lato[2] = {0, 0};
    for (const bool estesa : {true, false}) {
        SCOPED_TRACE(estesa ? "estesa" : "compatta");
        const std::string& t = testi[estesa ? 1 : 0];
        const std::string dopo = estesa ? " - Trave Continua N°  1 - " : " Verifica Solai.";
        const std::size_t lead = estesa ? 1 : 4;
        const auto fes = RigheSol(t, dopo, "Fessurazione");
        const auto def = RigheSol(t, dopo, "Deformabilità");
        ASSERT_GE(fes.size(), 2u + 3u * static_cast<std::size_t>(r.NAste)) << t;
        ASSERT_GE(def.size(), 1u + static_cast<std::size_t>(r.NAste)) << t;
        EXPECT_EQ(fes[2][lead], "Caratteristica");
        EXPECT_EQ(def[1][lead], "Caratteristica");
        for (int a = 1; a <= r.NAste; ++a) {
            const auto b = VoceSol(ris, r.IndStream, a);
            for (std::size_t s = 0; s < 3; ++s) {
                SCOPED_TRACE("asta " + std::to_string(a) + " sezione " + std::to_string(s));
                const auto& c = fes[2 + 3 * static_cast<std::size_t>(a - 1) + s];
                ASSERT_EQ(c.size(), lead + 7);
                EXPECT_EQ(c[lead - 1], s == 0 ? std::to_string(a) : std::string());
                const std::size_t o = OffSleSol + DimSleSol * s;
                ASSERT_EQ(b[o + 88], 1) << "the entry keeps the envelope";
                const int side = static_cast<uint8_t>(b[o + 89]);
                ASSERT_TRUE(side == 1 || side == 2) << "the entry keeps the side of the crack width";
                ++lato[side - 1];
                // X at 0, L/2, L of the member's length (the deflection row's).
                EXPECT_EQ(c[lead + 1], FmtSol("%.2f", std::stod(def[static_cast<std::size_t>(a)][lead + 1]) * 0.5 * s));
                const double m = CampoSol<double>(b, o + (side == 1 ? 64 : 40)) / 100;
                EXPECT_EQ(c[lead + 2], FmtSol("%.2f", std::abs(m) < 0.005 ? 0.0 : m));
                EXPECT_EQ(c[lead + 3], FmtSol("%.2f", CampoSol<double>(b, o)));
                EXPECT_EQ(c[lead + 4], FmtSol("%.2f", 0.4));
                const float cs = CampoSol<float>(b, o + 8);
                const std::string sAtteso = estesa ? (cs <= 20 ? FmtSol("%.2f", cs) : std::string(">20"))
                                                   : (cs < 20 ? FmtSol("%.2f", cs) : std::string("-"));
                EXPECT_EQ(c[lead + 5], sAtteso);
                EXPECT_EQ(c[lead + 6], cs < 1 ? "NV" : "V");
            }
            SCOPED_TRACE("freccia asta " + std::to_string(a));
            const auto& c = def[static_cast<std::size_t>(a)];
            ASSERT_EQ(c.size(), lead + 6);
            const double f1 = CampoSol<double>(b, OffDefoSol), f2 = CampoSol<double>(b, OffDefoSol + 8);
            const double cs = CampoSol<double>(b, OffDefoSol + 16);
            EXPECT_EQ(c[lead + 2], FmtSol(estesa ? "%1.6f" : "%1.4f", std::abs(f2) > std::abs(f1) ? f2 : f1));
            EXPECT_EQ(c[lead + 3], FmtSol("%1.5f", 1.0 / 250));
            const std::string sAtteso = estesa ? (cs <= 10 ? FmtSol("%.2f", cs) : std::string(">10"))
                                               : (cs < 20 ? FmtSol("%.2f", cs) : std::string("-"));
            EXPECT_EQ(c[lead + 4], sAtteso);
            EXPECT_EQ(c[lead + 5], cs < 1 ? "NV" : "V");
        }
        // The bounds as set on members 1 and 2.
        EXPECT_EQ(fes[2][lead + 5], estesa ? "20.00" : "-");
        EXPECT_EQ(fes[3][lead + 5], estesa ? ">20" : "-");
        EXPECT_EQ(def[1][lead + 4], "10.00");
        EXPECT_EQ(def[2][lead + 4], estesa ? ">10" : "10.50");
    }
    EXPECT_GT(lato[0] + lato[1], 0);
    // The extended report opens in LibreOffice.
    if (std::system("command -v libreoffice >/dev/null 2>&1") == 0) {
        const fs::path dir = fs::path(base).parent_path();
        const std::string cmd = "cd '" + dir.string() + "' && HOME='" + dir.string() +
                                "' timeout 120 libreoffice --headless --convert-to pdf righe_e.rtf >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_TRUE(fs::exists(dir / "righe_e.pdf"));
    }
}

// The most stressed balconies with a solid one among them (the 1.50 m
// balcony's floor type turned into a solid slab, kind 9): the extended form
// prints the most stressed joisted balcony of the floor, then every solid
// one with the figures of its record; the compact form the most stressed
// balcony of the floor alone.
TEST(AllegatoSolaiRelazione, BalconiPiuSollecitatiPoiTuttiIPieni)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e->Riuscito);
    const std::string base = CopiaCartellaSolRel(e->Base, "report_allegato_solai_balconi_pieni");
    auto bal = checkdata::LeggiFileRecord<checkdata::TBalcone>(fs::path(base + ".Balconi"));
    ASSERT_EQ(bal.size(), 2u);
    auto& tipi = e->Modello.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    const auto tipiPrima = tipi;
    struct TRipristina {
        std::vector<nubrel::TTipoSolaio>& t;
        const std::vector<nubrel::TTipoSolaio> prima;
        ~TRipristina() { t = prima; }
    } ripristina{tipi, tipiPrima};
    auto pieno = tipi[static_cast<std::size_t>(bal[0].NumMaterSolaio - 1)];
    pieno.Solaio.Tipo = 9;
    pieno.Solaio.Nome = "Balcone pieno";
    tipi.push_back(pieno);
    bal[0].NumMaterSolaio = static_cast<uint8_t>(tipi.size());
    checkdata::ScriviFileRecord(fs::path(base + ".Balconi"), bal);
    for (const bool estesa : {true, false}) {
        SCOPED_TRACE(estesa ? "estesa" : "compatta");
        report::TEsitoRelazione esito;
        const std::string t = RelazioneSol(*e, base, "pieni.rtf", {151, 154}, esito, {}, estesa);
        ASSERT_TRUE(esito.scritto);
        if (!estesa) {
            const auto righe = RigheSol(t, " Verifica Balconi", "Verifiche a PressoTensoFlessione");
            ASSERT_EQ(righe.size(), 2u + 3u) << t;
            EXPECT_EQ(righe[2][1], std::to_string(bal[1].NumApp));
            continue;
        }
        std::vector<std::size_t> blocchi;
        for (std::size_t p = t.find(" - BALCONE N° "); p != std::string::npos; p = t.find(" - BALCONE N° ", p + 1))
            blocchi.push_back(p);
        ASSERT_EQ(blocchi.size(), 2u) << t;
        const std::string titoloPiu = " - BALCONE N° " + std::to_string(bal[1].NumApp) + " - IMP. : ";
        EXPECT_EQ(t.compare(blocchi[0], titoloPiu.size(), titoloPiu), 0) << t.substr(blocchi[0], 120);
        const std::string titoloPieno = " - BALCONE N° " + std::to_string(bal[0].NumApp) + " - IMP. : ";
        ASSERT_EQ(t.compare(blocchi[1], titoloPieno.size(), titoloPieno), 0) << t.substr(blocchi[1], 120);
        EXPECT_NE(t.substr(blocchi[1], 200).find("Nome Sezione: Balcone pieno"), std::string::npos);
        const auto righe = RigheSol(t.substr(blocchi[1]), " - BALCONE N° ", "Verifiche a PressoTensoFlessione");
        ASSERT_EQ(righe.size(), 2u + 3u);
        const auto b = VoceSol(base + ".BalRis", bal[0].IndStream, 1);
        for (std::size_t s = 0; s < 3; ++s) {
            const auto& c = righe[2 + s];
            const std::size_t o = OffSluSol + DimSluSol * s;
            const float cs = CampoFloatSol(b, o + 92);
            EXPECT_EQ(c[3], FmtSol("%.2f", CampoFloatSol(b, o + 80) / 100));
            EXPECT_EQ(c[9], cs < 20 ? FmtSol("%.2f", cs) : std::string("-"));
            EXPECT_EQ(c[10], cs < 1 ? "NV" : "V");
        }
    }
}

// The design data of the floor types in use that the strips compute as
// continuous beams: the example's one type gives one row of its figures;
// with its kind one that no strip computes so, one Italian line and no
// table of headers alone.
TEST(AllegatoSolaiRelazione, DatiDiProgettoDeiSolaiInUso)
{
    auto& e = EsempioSolRel();
    ASSERT_TRUE(e && e->Riuscito);
    auto& tipi = e->Modello.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    ASSERT_FALSE(tipi.empty());
    const auto prima = tipi;
    using TTipi = std::remove_reference_t<decltype(tipi)>;
    struct TRipristina {
        TTipi& t;
        const TTipi v;
        ~TRipristina() { t = v; }
    } ripristina{tipi, prima};
    checkdata::ImpostaNomeFileTmp(e->Base);
    report::ImpostaContestoRelazione(e->Modello, e->Calcolo.GetPSefInput(), e->Base, "solai");
    struct TChiudi {
        ~TChiudi()
        {
            report::ChiudiCalcoliRelazione();
            report::InputMovraRel = nullptr;
            report::SefInputRel.reset();
        }
    } chiudi;
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    const auto scrivi = [&](const std::string& nome) {
        const fs::path file = fs::path(e->Base).parent_path() / nome;
        EXPECT_TRUE(vantor::Rtf_OpenDoc(file.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
        vantor::StampaInitVar(0);
        bool carichi = false;
        report::StampaModelloSolai(e->Modello, false, false, carichi);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        const std::string t = TestoDocumentoRtf(file);
        const auto a = t.find("Dati di progetto dei solai.");
        EXPECT_NE(a, std::string::npos) << t;
        return a == std::string::npos ? std::string() : t.substr(a);
    };
    const std::string con = scrivi("dati_progetto_solai.rtf");
    const auto righe = RigheSol(con, "Dati di progetto dei solai.", "Nome|");
    ASSERT_EQ(righe.size(), 1u) << con;
    ASSERT_EQ(righe[0].size(), 11u);
    const auto& ts = prima[0].Solaio;
    EXPECT_EQ(righe[0][0], ts.Nome);
    EXPECT_EQ(righe[0][2], FmtSol("%.2f", ts.Spessore));
    EXPECT_EQ(righe[0][3], FmtSol("%.2f", ts.SpessoreSoletta));

    for (auto& t : tipi)
        t.Solaio.Tipo = 2;
    const std::string senza = scrivi("dati_progetto_solai_nessuno.rtf");
    EXPECT_NE(senza.find("Nessun tipo di solaio in uso tra quelli calcolati come travi continue."), std::string::npos)
        << senza;
    EXPECT_EQ(senza.find('|'), std::string::npos) << senza;
    EXPECT_EQ(senza.find("fyd\t\t:"), std::string::npos) << senza;
}
