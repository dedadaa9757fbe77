// The rows the result windows show and the resistance domain they draw:
// the domain of a rectangle against a hand sweep of the ultimate strain
// planes (riferimenti/dominio_rettangolare.py); the rows of the framed
// example's spans and columns against their records; each column's demand
// point inside its domain exactly as the checker's factor says, the point
// scaled to the factor lying on the boundary; a missing, short or damaged
// result file read as an Italian message. Every load case of a column's
// section read again from the calculation: the record's governing case
// among them with the least factor, each case inside its slice exactly when
// its factor passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <numbers>

#include "checkdata/sections/URisultatiSezioni.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UFerriTravata_Campata.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/walls/UPileParetiCA.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificaSezioneParete.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/existing/UTaglioCiclicoCA.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/sections/UVerificheSLU2.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/vantor/Errori.h"
#include "prefs/UCampiPiano.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

// 30 x 50 cm, six 20 mm bars at x = -10, 0, 10 and y = +-20 cm; C25/30, B450C.
quarnet::TSezioneNew SezioneRettangolareDominio()
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    s.Poligoni.push_back(p);
    for (float x : {-10.0f, 0.0f, 10.0f})
        for (float y : {-20.0f, 20.0f})
            s.Ferri.push_back({x, y, 20, 20.0f});
    return s;
}

quarnet::TMaterialiSLU MaterialiDominio()
{
    quarnet::TMaterialiSLU m;
    m.fcd = 0.85 * 250.0 / 1.5;
    m.fyd = 4500.0 / 1.15;
    return m;
}

// The moment of a closed curve at the direction `angolo` from the origin.
double RaggioDominio(const TDominioCA& d, double angolo)
{
    const double ux = std::cos(angolo), uy = std::sin(angolo);
    double migliore = -1;
    const std::size_t n = d.Punti.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = d.Punti[i];
        const auto& b = d.Punti[(i + 1) % n];
        // a + t (b - a) = r u
        const double ex = b.X - a.X, ey = b.Y - a.Y;
        const double den = ex * uy - ey * ux;
        if (std::fabs(den) < 1e-12)
            continue;
        const double t = (a.Y * ux - a.X * uy) / den;
        if (t < -1e-9 || t > 1 + 1e-9)
            continue;
        const double r = (a.X + t * ex) * ux + (a.Y + t * ey) * uy;
        if (r > 0)
            migliore = std::max(migliore, r);
    }
    return migliore;
}

} // namespace

TEST(DominioSezioneCA, RettangoloControSpazzataDeiPianiUltimi)
{
    const auto d = DominioNMSezioneCA(SezioneRettangolareDominio(), MaterialiDominio(), vantor::TNormativa::DM2018, false, 8);
    // Axial limits, then the positive branch at the sampled axial forces.
    ASSERT_EQ(d.Punti.size(), 2u + 2u * 7u);
    EXPECT_NEAR(d.Punti.front().X, -73759.1, 1.0);
    EXPECT_NEAR(d.Punti[8].X, 286259.1, 1.0);
    const double atteso[7][2] = {{-60056.8, 3151.05},  {-21035.7, 11044.61}, {37363.5, 22375.49},
                                 {106250.0, 26980.40}, {175136.5, 19400.10}, {233535.7, 9949.45},
                                 {272556.8, 2647.50}};
    for (int i = 0; i < 7; ++i) {
        const auto& p = d.Punti[static_cast<std::size_t>(1 + i)];
        EXPECT_NEAR(p.X, atteso[i][0], 1.0) << i;
        EXPECT_NEAR(p.Y, atteso[i][1], 0.005 * atteso[i][1]) << i;
        // The negative branch mirrors it on this symmetrical section.
        const auto& q = d.Punti[d.Punti.size() - 1 - static_cast<std::size_t>(i)];
        EXPECT_NEAR(q.X, p.X, 1e-6);
        EXPECT_NEAR(q.Y, -p.Y, 0.005 * atteso[i][1]);
    }
    EXPECT_TRUE(d.Contiene(0, 0));
    EXPECT_TRUE(d.Contiene(106250.0, 0.99 * 26980.40));
    EXPECT_FALSE(d.Contiene(106250.0, 1.01 * 26980.40));
    EXPECT_FALSE(d.Contiene(-80000.0, 0));
}

TEST(DominioSezioneCA, BiassialeIncrociaGliAssiAiMomentiRetti)
{
    const auto s = SezioneRettangolareDominio();
    const auto m = MaterialiDominio();
    // MRd about x and about y at N = 0 and N = 100000 daN from the hand sweep.
    const double atteso[2][3] = {{0.0, 15266.15, 8227.35}, {100000.0, 27588.11, 12437.28}};
    for (const auto& a : atteso) {
        const auto d = DominioMxMySezioneCA(s, m, a[0], 144);
        EXPECT_FALSE(d.DominioNM);
        EXPECT_DOUBLE_EQ(d.N, a[0]);
        for (double ang : {0.0, std::numbers::pi})
            EXPECT_NEAR(RaggioDominio(d, ang), a[1], 0.01 * a[1]) << a[0];
        for (double ang : {std::numbers::pi / 2, -std::numbers::pi / 2})
            EXPECT_NEAR(RaggioDominio(d, ang), a[2], 0.01 * a[2]) << a[0];
    }
    EXPECT_THROW(DominioMxMySezioneCA(s, m, 400000.0), vantor::EMovra);
}

// ---------------------------------------------------------------------------

namespace {

struct TEsempioRisultati {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    std::string Base;
};

TEsempioRisultati& EsempioRisultati()
{
    static TEsempioRisultati t;
    if (!t.E) {
        // The framed example with q = 2.5, calculated and checked once per
        // test run (esempio_condiviso.h), in a copy of its own.
        t.E = esempio_test::CopiaEsempio("risultati_elementi", {esempio_test::TEdificioEsempio::Telaio, true, true});
        EXPECT_TRUE(t.E->Riuscito);
        checkdata::ImpostaNomeFileTmp(t.E->Base);
        t.Base = t.E->Base;
    }
    return t;
}

const TRigaRisultato& RigaRis(const TRisultatiElemento& r, const std::string& percorso)
{
    const int i = r.Percorso(percorso);
    if (i < 0)
        throw std::runtime_error("riga assente: " + percorso);
    return r.Righe[static_cast<std::size_t>(i)];
}

double ValoreRis(const TRisultatiElemento& r, const std::string& percorso)
{
    return std::stod(RigaRis(r, percorso).Valore);
}

} // namespace

TEST(RisultatiElementi, CampateDellEsempioComeIRecord)
{
    auto& t = EsempioRisultati();
    ASSERT_TRUE(t.E->Riuscito);
    checkdata::ImpostaNomeFileTmp(t.Base);
    checkdata::TCampata::FileApri(false);
    const int64_t n = checkdata::TCampata::FileSize();
    checkdata::TCampata::FileChiudi();
    ASSERT_GT(n, 0);
    int viste = 0;
    for (int64_t k = 0; k < n; ++k) {
        const auto c = LeggiCampataRisultati(t.Base, k);
        const auto r = RisultatiCampataCA(*c);
        EXPECT_EQ(r.Titolo, "Trave CA");
        if (c->EsitoVerifica == checkdata::EV_None) {
            // Foundation beams have no checker yet.
            EXPECT_GE(r.Cerca(-1, "Verifiche non effettuate"), 0);
            continue;
        }
        ++viste;
        const auto pf = c->Mat_CA.PreFle(0);
        const char* nomi[3] = {"Estremo iniziale", "Mezzeria", "Estremo finale"};
        bool ko = false;
        for (std::size_t s = 0; s < 3; ++s) {
            const std::size_t o = checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * s;
            const std::string p = std::string("Slv/Flessione Composta/") + nomi[s];
            const double S = pf.Get<float>(o + MomRes::CoeffSic);
            EXPECT_NEAR(ValoreRis(r, p + "/Nsd [daN]"), pf.Get<float>(o + MomRes::N), 0.51);
            EXPECT_NEAR(ValoreRis(r, p + "/MsdXZ [daNm]"), pf.Get<float>(o + MomRes::Mx) / 100.0, 0.006);
            EXPECT_NEAR(ValoreRis(r, p + "/MRdXZ [daNm]"), pf.Get<float>(o + MomRes::MRx) / 100.0, 0.006);
            EXPECT_NEAR(ValoreRis(r, p + "/S"), S, 0.006);
            EXPECT_EQ(RigaRis(r, p).Esito, S >= 0.995 ? 0 : 1);
            EXPECT_EQ(RigaRis(r, p).Sezione, static_cast<int>(s) + 1);
            ko = ko || S < 0.995;
        }
        // The shear block: every zone's demand and resistance in daN.
        const auto st = checkdata::TStaffature::Leggi(c->Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
        for (int b = 0; b < st.NumBlocchi; ++b) {
            float v, vr;
            std::memcpy(&v, st.Sect[static_cast<std::size_t>(b)].data() + 12, 4);
            std::memcpy(&vr, st.Sect[static_cast<std::size_t>(b)].data() + 28, 4);
            const std::string p = "Slv/Taglio/Blocco " + std::to_string(b + 1);
            EXPECT_NEAR(ValoreRis(r, p + "/Vsdxy [daN]"), v / 10.0, 0.006);
            EXPECT_NEAR(ValoreRis(r, p + "/Vrdxy [daN]"), vr / 10.0, 0.006);
        }
        // A failed span is failed at the top of its tree, whatever the reason.
        EXPECT_EQ(RigaRis(r, "Slv").Esito == 1, c->EsitoVerifica == checkdata::EV_KO || ko) << k;
    }
    EXPECT_GT(viste, 0);
}

TEST(RisultatiElementi, ColonneDellEsempioDominioEDomanda)
{
    auto& t = EsempioRisultati();
    ASSERT_TRUE(t.E->Riuscito);
    checkdata::ImpostaNomeFileTmp(t.Base);
    checkdata::TColonna::FileApri(false);
    const int64_t n = checkdata::TColonna::FileSize();
    checkdata::TColonna::FileChiudi();
    ASSERT_GT(n, 0);
    int dentro = 0, fuori = 0;
    for (int64_t k = 0; k < n; k += std::max<int64_t>(1, n / 6)) {
        const auto c = LeggiColonnaRisultati(t.Base, k);
        ASSERT_NE(c->EsitoVerifica, checkdata::EV_None);
        const auto r = RisultatiColonnaCA(*c);
        const auto pf = c->Mat_CA.PreFle(0);
        for (int s : {0, 2}) {
            const std::size_t o = checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(s);
            const std::string p = std::string("Slv/Flessione Composta Deviata/") + (s == 0 ? "Piede" : "Testa");
            // The record keeps tension positive: the rows show compression positive.
            EXPECT_NEAR(ValoreRis(r, p + "/Nsd [daN]"), -pf.Get<float>(o + MomRes::N), 0.51);
            const double S = pf.Get<float>(o + MomRes::CoeffSic);
            EXPECT_NEAR(ValoreRis(r, p + "/S"), S, 0.006);

            const auto d = DominioColonnaCA(t.E->Modello, *c, s);
            EXPECT_FALSE(d.DominioNM);
            EXPECT_NEAR(d.N, -pf.Get<float>(o + MomRes::N), 0.5);
            EXPECT_NEAR(d.CoeffSic, S, 1e-6);
            const double mx = d.Domanda.X, my = d.Domanda.Y;
            if (std::hypot(mx, my) < 1.0 || S >= 9999)
                continue;
            // The demand is inside exactly when the checker passed it, and
            // the demand scaled by its factor lies on the boundary.
            const bool ok = S >= 1.0;
            EXPECT_EQ(d.Contiene(mx, my), ok) << k << " " << s << " S=" << S;
            (ok ? dentro : fuori)++;
            EXPECT_TRUE(d.Contiene(0.98 * S * mx, 0.98 * S * my)) << k << " " << s;
            EXPECT_FALSE(d.Contiene(1.02 * S * mx, 1.02 * S * my)) << k << " " << s;
        }
    }
    EXPECT_GT(dentro, 0);

    // A column of the example given too few bars fails: its demand lies outside.
    auto c = LeggiColonnaRisultati(t.Base, 0);
    auto pf = c->Mat_CA.PreFle(0);
    for (std::size_t s = 0; s < 3; ++s) {
        auto a = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s);
        a.DiamA1 = 12;
        a.NumFerriContInf = a.NumFerriContSup = 0;
        a.NumFerriCD = 0;
        std::memcpy(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s, &a, 96);
    }
    checkdata::ImpostaNomeFileTmp(t.Base);
    TRisorseVerifica ris(t.E->Modello, t.Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
    EXPECT_FALSE(VerificaColonnaCAModello(*c, ris));
    const auto r = RisultatiColonnaCA(*c);
    EXPECT_EQ(RigaRis(r, "Slv").Esito, 1);
    int fuoriDeboli = 0;
    for (int s : {0, 2}) {
        const double S = c->Mat_CA.PreFle(0).Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * s +
                                                       MomRes::CoeffSic);
        const auto d = DominioColonnaCA(t.E->Modello, *c, s);
        EXPECT_EQ(d.Contiene(d.Domanda.X, d.Domanda.Y), S >= 1.0) << s << " S=" << S;
        fuoriDeboli += S < 1.0;
    }
    EXPECT_GT(fuoriDeboli, 0);
}

// The column window shows the middle section where the record holds one,
// as the column saver writes it: every station (the one at mid-height,
// 1.5, governing) or the head and foot only, whatever the preferences.
TEST(RisultatiElementi, ColonnaMezzeriaDalRecord)
{
    for (int tp : {0, 1}) {
        SCOPED_TRACE(tp);
        auto c = std::make_unique<checkdata::TColonna>();
        c->Mater = checkdata::MatCA;
        c->EsitoVerifica = checkdata::EV_OK;
        c->Luce = 400;
        const auto pf = c->Mat_CA.PreFle(0);
        pf.SetBool(checkdata::TColonnaPreFleSLU::Eseguita, true);
        std::vector<std::vector<checkdata::TMomResELEMENTO>> slu;
        for (float s : {2.0f, 1.75f, 1.5f, 1.75f, 2.5f}) {
            checkdata::TMomResELEMENTO v;
            v.Set<float>(0, 1000.0f);
            v.Set<float>(24, s);
            slu.push_back({v});
        }
        checkdata::TOpzioniSalvaColonna o;
        o.Luce = 400;
        o.VerifSoloTestaPiede = tp;
        checkdata::SalvaValResSezColonna({5}, {400}, slu, nullptr, o, pf);
        const auto r = RisultatiColonnaCA(*c);
        const std::string g = "Slv/Flessione Composta Deviata/";
        EXPECT_NEAR(ValoreRis(r, g + "Testa/S"), 2.5, 0.006);
        EXPECT_NEAR(ValoreRis(r, g + "Piede/S"), 2.0, 0.006);
        EXPECT_EQ(r.Percorso(g + "Mezzeria") >= 0, tp == 0);
        if (tp == 0) {
            EXPECT_NEAR(ValoreRis(r, g + "Mezzeria/S"), 1.5, 0.006);
        }
    }
}

TEST(RisultatiElementi, FileMancanteCortoODanneggiatoDaMessaggioItaliano)
{
    auto& t = EsempioRisultati();
    ASSERT_TRUE(t.E->Riuscito);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "risultati_danneggiati";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    auto messaggio = [&](auto leggi) {
        try {
            leggi();
        } catch (const vantor::EMovra& e) {
            return std::string(e.what());
        }
        return std::string("nessun errore");
    };
    const fs::path prima = checkdata::NomeFileTmp();
    // No result file at all.
    EXPECT_NE(messaggio([&] { LeggiCampataRisultati(base, 0); }).find("non trovati"), std::string::npos);
    EXPECT_FALSE(fs::exists(base + checkdata::FileCampate().Suffisso()));
    // An element past the end of the file.
    const std::string sorgente = t.Base + checkdata::FileCampate().Suffisso();
    for (const auto& e : fs::directory_iterator(fs::path(t.Base).parent_path()))
        if (e.path().filename().string().rfind("Archivio" + checkdata::FileCampate().Suffisso(), 0) == 0)
            fs::copy_file(e.path(), dir / e.path().filename());
    EXPECT_NE(messaggio([&] { LeggiCampataRisultati(base, 9999); }).find("assente"), std::string::npos)
        << messaggio([&] { LeggiCampataRisultati(base, 9999); });
    // A file cut in the middle of its first record: refused before a record
    // is read, with the family's message.
    {
        auto dati = vantor::CaricaFile(sorgente);
        dati.resize(static_cast<std::size_t>(checkdata::TFileRisultati::DimIntestazione) + 5000);
        std::ofstream(base + checkdata::FileCampate().Suffisso(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(dati.data()), static_cast<std::streamsize>(dati.size()));
    }
    const auto m = messaggio([&] { LeggiCampataRisultati(base, 0); });
    EXPECT_EQ(m, "Risultati delle verifiche delle travi non validi per questo modello: eseguire di nuovo le verifiche.");
    // A slot table whose count is nonsense.
    {
        std::fstream f(base + checkdata::FileCampate().Suffisso(), std::ios::binary | std::ios::in | std::ios::out);
        const int64_t tanti = 123456789;
        f.write(reinterpret_cast<const char*>(&tanti), 8);
    }
    EXPECT_EQ(messaggio([&] { LeggiCampataRisultati(base, 0); }), m);
    // The project's own base name is left as it was.
    EXPECT_EQ(checkdata::NomeFileTmp(), prima);
    EXPECT_FALSE(checkdata::FileCampate().Aperto());
}

// ---------------------------------------------------------------------------

namespace {

// An example with its check run, and its wall records.
std::vector<std::unique_ptr<checkdata::TParete>> PareteDellEsempioRis(const std::string& nome, bool muratura,
                                                                     std::unique_ptr<esempio_test::TEsempioCalcolato>& e)
{
    // Calculated with the example's own factors and checked once per test
    // run (esempio_condiviso.h); the copy in `nome` is the test's own.
    e = esempio_test::CopiaEsempio(nome, {muratura ? esempio_test::TEdificioEsempio::Muratura
                                                   : esempio_test::TEdificioEsempio::Pareti,
                                          false, true});
    std::vector<std::unique_ptr<checkdata::TParete>> v;
    if (!e->Riuscito)
        return v;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    checkdata::TParete::FileChiudi();
    for (int64_t k = 0; k < n; ++k)
        v.push_back(LeggiPareteRisultati(e->Base, k));
    return v;
}

float FloatRis(const uint8_t* p, std::size_t off)
{
    float v;
    std::memcpy(&v, p + off, 4);
    return v;
}

} // namespace

TEST(RisultatiElementi, PareteMuraturaDellEsempioComeIRecord)
{
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    const auto pareti = PareteDellEsempioRis("risultati_muratura", true, e);
    ASSERT_TRUE(e->Riuscito);
    ASSERT_FALSE(pareti.empty());
    int maschi = 0;
    for (const auto& p : pareti) {
        ASSERT_EQ(p->Mater, checkdata::MatMuratura);
        const auto r = RisultatiPareteMuratura(*p);
        EXPECT_EQ(r.Titolo, "Parete in muratura");
        ASSERT_EQ(r.Sezioni.size(), p->NumPezzi);
        bool ko = false;
        for (int j = 1; j <= p->NumPezzi; ++j) {
            ++maschi;
            const uint8_t* b = p->VerMurDM08.data() + MurNtc::Pezzo * static_cast<std::size_t>(j - 1);
            const std::string m = "Maschio " + std::to_string(j) + "/Slv/";
            EXPECT_NEAR(ValoreRis(r, m + "Presso-Flessione/Inferiore/Nsd [daN]"), FloatRis(b, MurNtc::PF0 + 1), 0.006);
            EXPECT_NEAR(ValoreRis(r, m + "Presso-Flessione/Superiore/Msd [daNm]"), FloatRis(b, MurNtc::PF1 + 9), 0.006);
            EXPECT_NEAR(ValoreRis(r, m + "Taglio scorrimento/Superiore/Tsd [daN]"), FloatRis(b, MurNtc::TS1 + 9), 0.006);
            // Both checks of a section take the same moment in a design: one
            // value in daN·m in both groups.
            for (const char* s : {"Inferiore", "Superiore"})
                EXPECT_NEAR(ValoreRis(r, m + "Taglio scorrimento/" + s + "/Msd [daNm]"),
                            ValoreRis(r, m + "Presso-Flessione/" + s + "/Msd [daNm]"), 0.011);
            const int hot = r.Cerca(r.Percorso(m + "Snellezza"), "Ho/t");
            ASSERT_GE(hot, 0);
            EXPECT_NEAR(std::stod(r.Righe[static_cast<std::size_t>(hot)].Valore), FloatRis(b, MurNtc::Lambda), 0.006);
            EXPECT_EQ(RigaRis(r, m + "Presso-Flessione/Inferiore").Esito, b[MurNtc::PF0] ? 1 : 0);
            EXPECT_EQ(RigaRis(r, "Maschio " + std::to_string(j)).Sezione, j);
            ko = ko || RigaRis(r, "Maschio " + std::to_string(j)).Esito == 1;
        }
        EXPECT_EQ(ko, p->EsitoVerifica == checkdata::EV_KO);
    }
    EXPECT_GT(maschi, 0);
    // By hand (muratura_finestra_pressoflessione.py): the first pier's
    // ultimate moment at its bottom from its length, the wall's thickness,
    // the design strength and the axial force the rows show.
    {
        const auto r = RisultatiPareteMuratura(*pareti[0]);
        const std::string m = "Maschio 1/";
        EXPECT_EQ(RigaRis(r, m + "Lunghezza [cm]").Valore, "250.0");
        EXPECT_EQ(RigaRis(r, "Dati/Spessore [cm]").Valore, "30.0");
        // (a caption with a slash: found under its section)
        const int fd = r.Cerca(r.Percorso(m + "Slv/Compressione laterale/Inferiore"), "fd [daN/cm²]");
        ASSERT_GE(fd, 0);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(fd)].Valore, "30.00");
        EXPECT_EQ(RigaRis(r, m + "Slv/Presso-Flessione/Inferiore/Nsd [daN]").Valore, "-8415.00");
        EXPECT_NEAR(ValoreRis(r, m + "Slv/Presso-Flessione/Inferiore/Mu [daNm]"), 10055.92, 0.1);
    }

    // The first wall checked again by the run's masonry checker to the
    // Eurocode, then as reinforced masonry: each kind's groups read the
    // record the checker wrote.
    checkdata::ImpostaNomeFileTmp(e->Base);
    TRisorseVerifica ris(e->Modello, e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerPareti);
    auto ec = std::make_unique<checkdata::TParete>(*pareti[0]);
    ec->Normativa = vantor::TNormativa::Eurocodici;
    VerificatoreParetiMuratura(*ec, ris);
    ASSERT_NE(ec->EsitoVerifica, checkdata::EV_None);
    const auto rec = RisultatiPareteMuratura(*ec);
    for (int j = 1; j <= ec->NumPezzi; ++j) {
        const uint8_t* b = ec->VerMurDM05.data() + MurDM05::Pezzo * static_cast<std::size_t>(j - 1);
        const std::string m = "Maschio " + std::to_string(j) + "/Slu/";
        EXPECT_NEAR(ValoreRis(rec, m + "Presso-Flessione/Inferiore/Msd [daNm]"), FloatRis(b, MurDM05::PF0 + 9), 0.006);
        EXPECT_NEAR(ValoreRis(rec, m + "Presso-Flessione/Superiore/Mu [daNm]"), FloatRis(b, MurDM05::PF1 + 13), 0.006);
        EXPECT_NEAR(ValoreRis(rec, m + "Taglio scorrimento/Inferiore/Trd [daN]"), FloatRis(b, MurDM05::TS0 + 17), 0.006);
        EXPECT_EQ(RigaRis(rec, m + "Taglio scorrimento/Superiore").Esito, b[MurDM05::TS1] ? 1 : 0);
        EXPECT_EQ(RigaRis(rec, "Maschio " + std::to_string(j)).Esito == 1,
                  !checkdata::EsitoVerificaMuraturaCodici(b)) << j;
    }
    auto& pref = checkdata::PreferenzeVerifiche();
    auto& pa = pref.Slu.PareteMurArm;
    const auto paPrima = pa;
    auto arm = std::make_unique<checkdata::TParete>(*pareti[0]);
    auto& piano = pref.Piano[arm->Piano];
    const auto pianoPrima = piano;
    pa.BloccoLung = 25;
    // The storey's wall bars (Ø6-8 in the bed joints, Ø12-16 vertical, steel 1).
    for (int o : {prefs::piano::Par_CA_Oriz_Fi_Min, prefs::piano::Par_MA_Oriz_Fi_Min})
        piano.b[o] = 6, piano.b[o + 1] = 8;
    piano.b[prefs::piano::Par_CA_Vert_Fi_Min] = piano.b[prefs::piano::Par_MA_Vert_Fi_Min] = 12;
    piano.b[prefs::piano::Par_CA_Vert_Fi_Max] = piano.b[prefs::piano::Par_MA_Vert_Fi_Max] = 16;
    piano.b[prefs::piano::Par_CA_Vert_Mat] = piano.b[prefs::piano::Par_MA_Vert_Mat] = 1;
    piano.b[prefs::piano::Par_CA_Oriz_Mat] = piano.b[prefs::piano::Par_MA_Oriz_Mat] = 1;
    arm->TipoMuratura = checkdata::TMuratura_Arm;
    VerificatoreParetiMuratura(*arm, ris);
    TOpzioniMuraturaRisultati o = OpzioniMuraturaPreferenze(false);
    pa = paPrima;
    piano = pianoPrima;
    EXPECT_EQ(o.BloccoLung, 25);
    auto ra = RisultatiPareteMuratura(*arm, o);
    EXPECT_EQ(ra.Titolo, "Parete in muratura armata");
    int armati = 0;
    for (int j = 1; j <= arm->NumPezzi; ++j) {
        const uint8_t* b = arm->VerMurArm.data() + MurArm::Pezzo * static_cast<std::size_t>(j - 1);
        const std::string m = "Maschio " + std::to_string(j) + "/";
        SCOPED_TRACE(m);
        if (ra.Percorso(m + "Esito") >= 0)
            continue;   // refused before its figures (its message tested below)
        ++armati;
        // Half a 25 cm block rounds to 12, ties to the even.
        EXPECT_NE(RigaRis(ra, m + "Armature/Verticali Bordi").Valore.find(" da inizio 12 cm"), std::string::npos);
        EXPECT_GE(ra.Percorso(m + "Armature/Verticali Distribuiti"), o.TipoDispArm == 1 ? -1 : 0);
        // Each direction shows its case of the lower factor, the second on a tie.
        for (std::size_t d = 0; d < 2; ++d) {
            const float s1 = FloatRis(b, SezParete::Verifica * 2 * d + SezParete::Coeff);
            const float s2 = FloatRis(b, SezParete::Verifica * (2 * d + 1) + SezParete::Coeff);
            const std::size_t c = SezParete::Verifica * (s2 <= s1 ? 2 * d + 1 : 2 * d);
            const std::string dir = m + "Slu/Presso-Flessione/" + (d == 0 ? "Direzione X/" : "Direzione Y/");
            EXPECT_NEAR(ValoreRis(ra, dir + "Msd [daNm]"), FloatRis(b, c + SezParete::M), 0.006);
            EXPECT_NEAR(ValoreRis(ra, dir + "Mrd [daNm]"), FloatRis(b, c + SezParete::MRd), 0.006);
            EXPECT_NEAR(ValoreRis(ra, dir + "Nsd [daN]"), FloatRis(b, c + SezParete::N), 0.006);
        }
        if (ra.Percorso(m + "Slu/Taglio/Esito") >= 0) {
            // Refused at the least bed-joint bars: the reason, no figures.
            EXPECT_NE(b[MurArm::CodArmatura], 0);
            EXPECT_EQ(FloatRis(b, MurArm::Vres), 0.0f);
            if (b[MurArm::Diametro] == 0) {
                EXPECT_EQ(RigaRis(ra, m + "Armature/Orizzontali").Valore, "-");
            }
        } else {
            EXPECT_NEAR(ValoreRis(ra, m + "Slu/Taglio/Trd [daN]"), FloatRis(b, MurArm::Vres), 0.006);
            EXPECT_NEAR(ValoreRis(ra, m + "Slu/Taglio/Nsd [daN]"), -FloatRis(b, MurArm::N), 0.006);
            // The strength stored is the characteristic one, and says so.
            EXPECT_NEAR(ValoreRis(ra, m + "Slu/Taglio/fvk [daN/cm²]"), FloatRis(b, MurArm::fvd), 0.006);
            EXPECT_LT(ra.Percorso(m + "Slu/Taglio/fvd [daN/cm²]"), 0);
        }
        EXPECT_EQ(RigaRis(ra, m + "Slu/Taglio").Esito, b[MurArm::CodArmatura] ? 1 : 0);
        EXPECT_EQ(RigaRis(ra, "Maschio " + std::to_string(j)).Esito == 1,
                  !checkdata::EsitoVerificaMuraturaArmataPezzo(b));
    }
    EXPECT_GT(armati, 0);
    // Edge bars only: no distributed row. A pier the checker refused shows
    // its reason, failed.
    o.TipoDispArm = 1;
    ra = RisultatiPareteMuratura(*arm, o);
    EXPECT_LT(ra.Percorso("Maschio 1/Armature/Verticali Distribuiti"), 0);
    std::memset(arm->VerMurArm.data(), 0, MurArm::Pezzo);
    arm->VerMurArm.data()[SezParete::Codice] = 5;
    arm->VerMurArm.data()[MurArm::CodArmatura] = CodMaschioMaterialeNullo;
    ra = RisultatiPareteMuratura(*arm, o);
    EXPECT_EQ(RigaRis(ra, "Maschio 1/Esito").Esito, 1);
    EXPECT_EQ(RigaRis(ra, "Maschio 1/Esito").Messaggio, TestoCodiceMaschioMuratura(CodMaschioMaterialeNullo));
    EXPECT_EQ(RigaRis(ra, "Maschio 1").Esito, 1);
}

// Masonry piers made by hand: each pier shows its own length, and the
// slenderness group only where the checker marked it (asked for, and not
// under assessment, where it is never checked): otherwise its ratio would
// show a pass mark nobody earned. Figures are the record's own.
TEST(RisultatiElementi, MaschiMuraturaLunghezzaESnellezzaSoloSeVerificata)
{
    struct Caso {
        vantor::TNormativa Norma;
        bool VerSnell, Esistente, Snellezza;
    };
    const Caso casi[] = {
        {vantor::TNormativa::DM2018, true, false, true},       {vantor::TNormativa::DM2018, false, false, false},
        {vantor::TNormativa::DM2018, true, true, false},       {vantor::TNormativa::Eurocodici, true, false, true},
        {vantor::TNormativa::Eurocodici, false, false, false}, {vantor::TNormativa::Eurocodici, true, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Norma)) + " " + std::to_string(c.VerSnell) + " " +
                     std::to_string(c.Esistente));
        checkdata::TParete p;
        p.Mater = checkdata::MatMuratura;
        p.TipoMuratura = checkdata::TMuratura_Norm;
        p.Normativa = c.Norma;
        p.EsitoVerifica = checkdata::EV_OK;
        p.NumPezzi = 2;
        p.H = 300;
        p.Luci.Set<float>(0, 250.0f);
        p.Luci.Set<float>(4, 180.0f);
        const bool ntc = c.Norma == vantor::TNormativa::DM2018;
        for (std::size_t j = 0; j < 2; ++j) {
            if (ntc) {
                const std::size_t o = MurNtc::Pezzo * j;
                p.VerMurDM08.Set<uint8_t>(o + MurNtc::Eseguito, 1);
                p.VerMurDM08.Set<float>(o + MurNtc::Rho, 0.8f);
                p.VerMurDM08.Set<float>(o + MurNtc::Lambda, 8.75f);
            } else {
                const std::size_t o = MurDM05::Pezzo * j;
                p.VerMurDM05.Set<float>(o + MurDM05::Rho, 0.8f);
                p.VerMurDM05.Set<float>(o + MurDM05::Lambda, 8.75f);
            }
        }
        TOpzioniMuraturaRisultati o;
        o.Esistente = c.Esistente;
        o.VerSnell = c.VerSnell;
        const auto r = RisultatiPareteMuratura(p, o);
        EXPECT_EQ(RigaRis(r, "Maschio 1/Lunghezza [cm]").Valore, "250.0");
        EXPECT_EQ(RigaRis(r, "Maschio 2/Lunghezza [cm]").Valore, "180.0");
        const std::string ls = ntc ? "/Slv" : "/Slu";
        for (const char* m : {"Maschio 1", "Maschio 2"}) {
            const int g = r.Percorso(m + ls + "/Snellezza");
            EXPECT_EQ(g >= 0, c.Snellezza) << m;
            if (g < 0)
                continue;
            const int hot = r.Cerca(g, "Ho/t");
            ASSERT_GE(hot, 0);
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(hot)].Valore, "8.75");
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(hot)].Esito, 0);
            EXPECT_EQ(RigaRis(r, m + ls + "/Snellezza/rho").Valore, "0.80");
        }
    }
    // Under assessment the diagonal shear shows only where the assessment's
    // preferences asked for it; skipped, its block holds no figure.
    for (const bool diagonale : {true, false}) {
        SCOPED_TRACE(diagonale);
        checkdata::TParete p;
        p.Mater = checkdata::MatMuratura;
        p.Normativa = vantor::TNormativa::DM2018;
        p.EsitoVerifica = checkdata::EV_OK;
        p.NumPezzi = 1;
        p.VerMurDM08.Set<uint8_t>(MurNtc::Eseguito, 1);
        p.VerMurDM08.Set<float>(MurNtc::TD0 + 9, 4321.5f);
        p.VerMurDM08.Set<float>(MurNtc::TD0 + 13, 1.75f);
        TOpzioniMuraturaRisultati o;
        o.Esistente = true;
        o.VerTaglDiag = diagonale;
        const auto r = RisultatiPareteMuratura(p, o);
        EXPECT_EQ(r.Percorso("Maschio 1/Slv/Taglio Diagonale") >= 0, diagonale);
        if (diagonale) {
            EXPECT_EQ(RigaRis(r, "Maschio 1/Slv/Taglio Diagonale/Inferiore/Trd [daN]").Valore, "4321.50");
            EXPECT_EQ(RigaRis(r, "Maschio 1/Slv/Taglio Diagonale/Inferiore/S").Valore, "1.75");
        }
    }
}

// An assessed masonry wall shows how the capacity step took it and its
// capacity ground accelerations under "Dati": under the 2008 and 2018 codes
// the life-safety one, the collapse and the damage-resistance ones only
// where a pier's block of that state was checked; "PGA ds" under the older
// codes; none in a design.
TEST(RisultatiElementi, PareteMuraturaEsistenteConLeSuePga)
{
    struct Caso {
        vantor::TNormativa norma;
        bool esistente, slc, sldRes;
        uint8_t tipo;
        const char* elemento;
        std::vector<std::string> righe, assenti;
    };
    const std::string slv = "0.183g (PreFle)", slc = "0.241g (TaglioTors)", sld = "0.095g (PreFle)";
    const Caso casi[] = {
        {vantor::TNormativa::DM2018, true, true, true, checkdata::TEPGA_Fragile, "Fragile",
         {"PGA Slv", "PGA Slc", "PGA Sld res"}, {"PGA ds"}},
        {vantor::TNormativa::DM2008, true, false, false, checkdata::TEPGA_Duttile, "Duttile", {"PGA Slv"},
         {"PGA Slc", "PGA Sld res", "PGA ds"}},
        {vantor::TNormativa::Eurocodici, true, true, false, checkdata::TEPGA_Non_Elaborato, "Non elaborato",
         {"PGA ds"}, {"PGA Slv", "PGA Slc"}},
        {vantor::TNormativa::DM2018, false, true, true, checkdata::TEPGA_Fragile, nullptr, {},
         {"PGA Slv", "PGA Slc", "PGA Sld res", "PGA ds", "Elemento"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.norma)) + (c.esistente ? " esistente" : " progetto"));
        checkdata::TParete p;
        p.Mater = checkdata::MatMuratura;
        p.TipoMuratura = checkdata::TMuratura_Norm;
        p.Normativa = c.norma;
        p.EsitoVerifica = checkdata::EV_OK;
        p.NumPezzi = 2;
        p.TipoElementoPGA = c.tipo;
        for (auto* l : {&p.PGALamda_Slv, &p.PGALamda_Slc, &p.PGALamda_SldRes})
            l->Azzera();
        p.PGALamda_Slv.VetPga[0] = 0.183;
        p.PGALamda_Slc.VetPga[1] = 0.241;
        p.PGALamda_SldRes.VetPga[0] = 0.095;
        p.VerMurDM08.Set<uint8_t>(MurNtc::Eseguito, 1);
        // The second pier's blocks of the other states.
        p.VerMurDM08.Set<uint8_t>(MurNtc::Pezzo + MurNtc::Blocco + MurNtc::Eseguito, c.slc ? 1 : 0);
        p.VerMurDM08.Set<uint8_t>(MurNtc::Pezzo + 2 * MurNtc::Blocco + MurNtc::Eseguito, c.sldRes ? 1 : 0);
        TOpzioniMuraturaRisultati o;
        o.Esistente = c.esistente;
        const auto r = RisultatiPareteMuratura(p, o);
        if (c.elemento)
            EXPECT_EQ(RigaRis(r, "Dati/Elemento").Valore, c.elemento);
        for (const auto& k : c.righe)
            EXPECT_EQ(RigaRis(r, "Dati/" + k).Valore, k == "PGA Slc" ? slc : k == "PGA Sld res" ? sld : slv) << k;
        for (const auto& k : c.assenti)
            EXPECT_LT(r.Percorso("Dati/" + k), 0) << k;
    }
}

// The run amplifies the shear of every storey above a pile's base by the
// base's MRd/MEd: the example's upper storeys hold, in every pier and every
// section, the one factor of the base's ratio, on storeys whose own ratio
// differs from the base's.
TEST(RisultatiElementi, PianiSuperioriDellaPilaTaglioDallaBase)
{
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    const auto pareti = PareteDellEsempioRis("risultati_pile_taglio_base", false, e);
    ASSERT_TRUE(e->Riuscito);
    std::vector<const checkdata::TParete*> v;
    for (const auto& p : pareti)
        v.push_back(p.get());
    namespace M = PezzoMaschioAperture;
    int superiori = 0, mossi = 0;
    for (const auto& pila : PileParetiApert(v)) {
        const double r = RapportoMomentiBaseRecordParete(*pareti[pila[0]]);
        for (std::size_t j = 1; j < pila.size() && r > 0; ++j) {
            const auto& dop = pareti[pila[j]]->New_Slu.DatiVer.DOP;
            // A storey with openings: each pier's two sections (not its
            // lintels); one without: its sections.
            bool conMaschi = false;
            for (const auto& row : dop)
                conMaschi = conMaschi || row.data()[M::Base + M::Marca] == M::MarcaMaschio;
            std::vector<float> eps;
            for (const auto& row : dop)
                if (!conMaschi || row.data()[M::Base + M::Marca] == M::MarcaMaschio)
                    eps.push_back(FloatRis(row.data(), PezzoPareteCA::Eps));
            ASSERT_FALSE(eps.empty());
            ++superiori;
            for (float x : eps)
                EXPECT_FLOAT_EQ(x, eps.front()) << pila[j];
            const double propria = RapportoMomentiBaseRecordParete(*pareti[pila[j]]);
            mossi += std::fabs(propria - r) > 1e-3 * r ? 1 : 0;
        }
    }
    EXPECT_GT(superiori, 0);
    EXPECT_GT(mossi, 0);
}

TEST(RisultatiElementi, PareteCADellEsempioComeIRecord)
{
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    const auto pareti = PareteDellEsempioRis("risultati_pareti_ca", false, e);
    ASSERT_TRUE(e->Riuscito);
    int viste = 0, rifiutate = 0, conPezzi = 0, travi = 0;
    for (const auto& p : pareti) {
        if (p->Mater != checkdata::MatCA || p->EsitoVerifica == checkdata::EV_None)
            continue;
        ++viste;
        const auto r = RisultatiPareteCA(*p);
        ASSERT_TRUE(p->NewVer);
        ASSERT_GE(p->New_Slu.DatiVer.DOP.size(), 1u);
        bool ko = false;
        // A wall with openings: every pier under its own group, every
        // lintel with its outcome; a plain wall: its two sections straight
        // under the limit state.
        const bool pezzi = p->New_Slu.DatiVer.DOP.size() > 2;
        std::vector<std::pair<std::string, const uint8_t*>> sezioni;
        if (pezzi) {
            ++conPezzi;
            for (const auto& pz : PezziPareteCA(*p)) {
                if (pz.Trave) {
                    ++travi;
                    EXPECT_EQ(RigaRis(r, "Slv/" + pz.Nome + "/Esito").Valore,
                              pz.Esito == 1 ? "Verificata" : "Non verificata");
                    ko = ko || pz.Esito != 1;
                    continue;
                }
                EXPECT_EQ(RigaRis(r, "Slv/" + pz.Nome).Esito == 1, pz.Esito == 0) << pz.Nome;
                for (int s = 0; s < 2; ++s)
                    if (pz.Val[0][s])
                        sezioni.push_back({"Slv/" + pz.Nome + (s == 0 ? "/Base/" : "/Sommità/"), pz.Val[0][s]});
            }
        } else
            for (int s = 0; s < static_cast<int>(p->New_Slu.DatiVer.DOP.size()); ++s)
                sezioni.push_back({s == 0 ? "Slv/Base/" : "Slv/Sommità/",
                                   p->New_Slu.DatiVer.DOP[static_cast<std::size_t>(s)].data()});
        for (const auto& [sez, v] : sezioni) {
            const uint8_t* c = v + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
            if (c[PezzoPareteCA::CodDati]) {
                // Refused: the reason is the row's message.
                const int d = r.Cerca(r.Percorso(sez.substr(0, sez.size() - 1)), "Dati");
                ASSERT_GE(d, 0);
                EXPECT_EQ(r.Righe[static_cast<std::size_t>(d)].Esito, 1);
                EXPECT_EQ(r.Righe[static_cast<std::size_t>(d)].Messaggio, TestoCodicePareteCA(c[PezzoPareteCA::CodDati]));
                ko = true;
                ++rifiutate;
                continue;
            }
            EXPECT_NEAR(ValoreRis(r, sez + "Flessione Composta/MEd [daNm]"), FloatRis(v, PezzoPareteCA::MEd) / 100.0, 0.006);
            EXPECT_NEAR(ValoreRis(r, sez + "Flessione Composta/NEd [daN]"), FloatRis(v, PezzoPareteCA::NEd), 0.51);
            EXPECT_NEAR(ValoreRis(r, sez + "Taglio/VEd [daN]"), FloatRis(v, PezzoPareteCA::VEd), 0.51);
            EXPECT_EQ(RigaRis(r, sez + "Taglio").Esito, c[PezzoPareteCA::CodTaglio] ? 1 : 0);
            ko = ko || c[PezzoPareteCA::CodFlessione] || c[PezzoPareteCA::CodTaglio] ||
                 c[PezzoPareteCA::CodSforzoNormale] || c[PezzoPareteCA::CodSpessore];
        }
        EXPECT_EQ(RigaRis(r, "Slv").Esito == 1, ko || p->EsitoVerifica == checkdata::EV_KO);
    }
    EXPECT_GT(viste, rifiutate);
    EXPECT_GT(conPezzi, 0);
    EXPECT_GT(travi, 0);
}

TEST(RisultatiElementi, ColonneDellEsempioOgniCasoSulSuoDominio)
{
    auto& t = EsempioRisultati();
    ASSERT_TRUE(t.E->Riuscito);
    EXPECT_EQ(FileCalcoloRisultati(t.Base), t.Base + calcrun::SuffissoCalcolo);
    checkdata::ImpostaNomeFileTmp(t.Base);
    checkdata::TColonna::FileApri(false);
    const int64_t n = checkdata::TColonna::FileSize();
    checkdata::TColonna::FileChiudi();
    ASSERT_GT(n, 0);
    int casiVisti = 0, fuori = 0, dentro = 0;
    for (int64_t k = 0; k < n; k += std::max<int64_t>(1, n / 4)) {
        const auto c = LeggiColonnaRisultati(t.Base, k);
        for (int s : {0, 2}) {
            SCOPED_TRACE("pilastro " + std::to_string(k) + " sezione " + std::to_string(s));
            auto f = FetteDominioColonnaCA(t.E->Modello, *c, s);
            ASSERT_EQ(f.Casi.size(), 1u);   // the record's demand alone until the cases are read
            CasiDominioColonnaCA(f, t.E->Modello, *c, s, FileCalcoloRisultati(t.Base));
            EXPECT_EQ(f.NotaCasi, "");
            ASSERT_GT(f.Casi.size(), 1u);
            const int g = f.CasoGovernante();
            ASSERT_GE(g, 0);
            int governanti = 0;
            for (const auto& q : f.Casi)
                governanti += q.Governa;
            EXPECT_EQ(governanti, 1);
            const auto& cg = f.Casi[static_cast<std::size_t>(g)];
            EXPECT_NEAR(cg.N, f.NEd, 0.01);
            EXPECT_NEAR(cg.Mx, f.MxEd, 1e-4);
            EXPECT_NEAR(cg.My, f.MyEd, 1e-4);
            EXPECT_DOUBLE_EQ(cg.CoeffSic, f.CoeffSic);
            for (std::size_t i = 0; i < f.Casi.size(); ++i) {
                const auto& q = f.Casi[i];
                // The record keeps the case with the least factor.
                EXPECT_GE(q.CoeffSic, f.CoeffSic - 1e-4) << q.Nome();
                if (q.CoeffSic >= 9999 || std::hypot(q.Mx, q.My) < 1.0 || !(q.N > f.Nt && q.N < f.Nc))
                    continue;
                ++casiVisti;
                if (i % 3 != 0 && !q.Governa)
                    continue;   // a third of the cases through the slices keeps the test short
                const auto d = f.FettaCaso(i);
                EXPECT_NEAR(d.N, q.N, 0.5);
                EXPECT_EQ(d.Contiene(q.Mx, q.My), q.CoeffSic >= 1.0) << q.Nome() << " S=" << q.CoeffSic;
                EXPECT_TRUE(d.Contiene(0.98 * q.CoeffSic * q.Mx, 0.98 * q.CoeffSic * q.My)) << q.Nome();
                EXPECT_FALSE(d.Contiene(1.02 * q.CoeffSic * q.Mx, 1.02 * q.CoeffSic * q.My)) << q.Nome();
                (q.CoeffSic >= 1.0 ? dentro : fuori)++;
            }
            // The N-Mx curve carries the chosen case and every other one.
            const auto nm = f.CurvaNM(40, g);
            EXPECT_EQ(nm.Altri.size(), f.Casi.size() - 1);
            EXPECT_DOUBLE_EQ(nm.Domanda.X, cg.N);
        }
    }
    EXPECT_GT(casiVisti, 20);
    EXPECT_GT(dentro, 0);

    // A column given 12 mm corner bars only: its cases read again from the
    // calculation, the failing ones outside their slices.
    {
        auto debole = LeggiColonnaRisultati(t.Base, 0);
        auto pf = debole->Mat_CA.PreFle(0);
        for (std::size_t s = 0; s < 3; ++s) {
            auto a = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s);
            a.DiamA1 = 12;
            a.NumFerriContInf = a.NumFerriContSup = a.NumFerriCD = 0;
            std::memcpy(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s, &a, 96);
        }
        checkdata::ImpostaNomeFileTmp(t.Base);
        TRisorseVerifica ris(t.E->Modello, t.Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
        EXPECT_FALSE(VerificaColonnaCAModello(*debole, ris));
        auto f = FetteDominioColonnaCA(t.E->Modello, *debole, 0);
        CasiDominioColonnaCA(f, t.E->Modello, *debole, 0, FileCalcoloRisultati(t.Base));
        EXPECT_EQ(f.NotaCasi, "");
        ASSERT_GT(f.Casi.size(), 1u);
        ASSERT_GE(f.CasoGovernante(), 0);
        EXPECT_LT(f.Casi[static_cast<std::size_t>(f.CasoGovernante())].CoeffSic, 1.0);
        for (std::size_t i = 0; i < f.Casi.size(); ++i) {
            const auto& q = f.Casi[i];
            EXPECT_GE(q.CoeffSic, f.CoeffSic - 1e-4) << q.Nome();
            if (q.CoeffSic >= 9999 || std::hypot(q.Mx, q.My) < 1.0 || !(q.N > f.Nt && q.N < f.Nc))
                continue;
            const auto d = f.FettaCaso(i);
            EXPECT_EQ(d.Contiene(q.Mx, q.My), q.CoeffSic >= 1.0) << q.Nome() << " S=" << q.CoeffSic;
            EXPECT_TRUE(d.Contiene(0.98 * q.CoeffSic * q.Mx, 0.98 * q.CoeffSic * q.My)) << q.Nome();
            EXPECT_FALSE(d.Contiene(1.02 * q.CoeffSic * q.Mx, 1.02 * q.CoeffSic * q.My)) << q.Nome();
            (q.CoeffSic >= 1.0 ? dentro : fuori)++;
        }
        EXPECT_GT(fuori, 0);
    }

    // No calculation, or a record the calculation no longer gives: the
    // record's demand alone, with the reason.
    const auto c = LeggiColonnaRisultati(t.Base, 0);
    auto f = FetteDominioColonnaCA(t.E->Modello, *c, 0);
    CasiDominioColonnaCA(f, t.E->Modello, *c, 0, t.Base + ".nessuno");
    ASSERT_EQ(f.Casi.size(), 1u);
    EXPECT_TRUE(f.Casi[0].Governa);
    EXPECT_NE(f.NotaCasi.find("Casi di carico non disponibili"), std::string::npos) << f.NotaCasi;
    auto cambiata = *c;
    auto pf = cambiata.Mat_CA.PreFle(0);
    const std::size_t o = checkdata::TColonnaPreFleSLU::ValResSezTrave + MomRes::N;
    pf.Set<float>(o, pf.Get<float>(o) + 5000.0f);
    f = FetteDominioColonnaCA(t.E->Modello, cambiata, 0);
    CasiDominioColonnaCA(f, t.E->Modello, cambiata, 0, FileCalcoloRisultati(t.Base));
    ASSERT_EQ(f.Casi.size(), 1u);
    EXPECT_NE(f.NotaCasi.find("non contengono più"), std::string::npos) << f.NotaCasi;
}

// Every load case of a span section on its domain: read again from the
// calculation as the span's checker reads it, each case's point inside its
// slice (and on the N-M curve, the span's own domain) exactly when its
// factor is at least 1, and 2 % short of or beyond the curve when scaled by
// the factor.
TEST(RisultatiElementi, CampateDellEsempioOgniCasoSulSuoDominio)
{
    auto& t = EsempioRisultati();
    ASSERT_TRUE(t.E->Riuscito);
    checkdata::ImpostaNomeFileTmp(t.Base);
    checkdata::TCampata::FileApri(false);
    const int64_t n = checkdata::TCampata::FileSize();
    checkdata::TCampata::FileChiudi();
    ASSERT_GT(n, 0);
    int sezioni = 0, casiVisti = 0, fuori = 0, dentro = 0;
    auto controlla = [&](const checkdata::TCampata& c, int64_t k) {
        for (int s : {0, 1, 2}) {
            if (!FerriFacceEntrataCampata(c, s))
                continue;
            SCOPED_TRACE("campata " + std::to_string(k) + " sezione " + std::to_string(s));
            auto f = FetteDominioCampataCA(t.E->Modello, c, s);
            ASSERT_EQ(f.Casi.size(), 1u);
            // The picture keeps the section as it stands: the top bars up.
            ASSERT_FALSE(f.Disegno.Ferri.empty());
            EXPECT_FLOAT_EQ(f.Disegno.Ferri.front().Y, -f.Sezione.Sezione.Ferri.front().Y);
            CasiDominioCampataCA(f, t.E->Modello, c, s, FileCalcoloRisultati(t.Base));
            EXPECT_EQ(f.NotaCasi, "");
            ASSERT_GT(f.Casi.size(), 1u);
            ++sezioni;
            const int g = f.CasoGovernante();
            ASSERT_GE(g, 0);
            int governanti = 0;
            for (const auto& q : f.Casi)
                governanti += q.Governa;
            EXPECT_EQ(governanti, 1);
            const auto& cg = f.Casi[static_cast<std::size_t>(g)];
            EXPECT_NEAR(cg.N, f.NEd, 0.01);
            EXPECT_NEAR(cg.Mx, f.MxEd, 1e-4);
            EXPECT_DOUBLE_EQ(cg.CoeffSic, f.CoeffSic);
            for (std::size_t i = 0; i < f.Casi.size(); ++i) {
                const auto& q = f.Casi[i];
                EXPECT_EQ(q.My, 0.0);
                // The record keeps the case with the least factor.
                EXPECT_GE(q.CoeffSic, f.CoeffSic - 1e-4) << q.Nome();
                if (q.CoeffSic >= 9999 || std::fabs(q.Mx) < 1.0 || !(q.N > f.Nt && q.N < f.Nc))
                    continue;
                ++casiVisti;
                const auto d = f.FettaCaso(i);
                EXPECT_NEAR(d.N, q.N, 0.5);
                EXPECT_EQ(d.Contiene(q.Mx, 0.0), q.CoeffSic >= 1.0) << q.Nome() << " S=" << q.CoeffSic;
                EXPECT_TRUE(d.Contiene(0.98 * q.CoeffSic * q.Mx, 0.0)) << q.Nome();
                EXPECT_FALSE(d.Contiene(1.02 * q.CoeffSic * q.Mx, 0.0)) << q.Nome();
                (q.CoeffSic >= 1.0 ? dentro : fuori)++;
            }
            // On the N-M curve with the span's signs (positive: bottom in
            // tension), every other case beside the governing one.
            const auto nm = f.CurvaNM(160, g);
            EXPECT_EQ(nm.Altri.size(), f.Casi.size() - 1);
            if (cg.CoeffSic < 9999 && std::fabs(cg.Mx) >= 1.0) {
                EXPECT_TRUE(nm.Contiene(cg.N, 0.98 * cg.CoeffSic * cg.Mx)) << "S=" << cg.CoeffSic;
                EXPECT_FALSE(nm.Contiene(cg.N, 1.02 * cg.CoeffSic * cg.Mx)) << "S=" << cg.CoeffSic;
            }
        }
    };
    // A sample of the example's spans (each reads the calculation again).
    for (int64_t k = 0; k < n; k += std::max<int64_t>(1, n / 8))
        controlla(*LeggiCampataRisultati(t.Base, k), k);
    EXPECT_GT(sezioni, 12);
    EXPECT_GT(casiVisti, 24);
    EXPECT_GT(dentro, 0);
    EXPECT_EQ(fuori, 0);    // the example's spans pass their bending

    // The most stressed span given two 8 mm bars a face and checked again:
    // the cases beyond its resistance fall outside their slices.
    {
        int64_t scelta = 0;
        float minimo = 1e30f;
        for (int64_t k = 0; k < n; ++k) {
            const auto c = LeggiCampataRisultati(t.Base, k);
            const auto p = c->Mat_CA.PreFle(0);
            for (std::size_t e = 0; e < 3; ++e) {
                const float cs = p.Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * e + MomRes::CoeffSic);
                if (c->Mater == checkdata::MatCA && cs > 0 && cs < minimo)
                    minimo = cs, scelta = k;
            }
        }
        auto debole = *LeggiCampataRisultati(t.Base, scelta);
        auto pf = debole.Mat_CA.PreFle(0);
        auto a = TArmInSezTrasv::Leggi(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx);
        a.NumFerriA1 = a.NumFerriA2 = 2;
        a.DiamA1 = a.DiamA2 = 8;
        std::memcpy(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx, &a, 96);
        auto tab = LeggiFerriFacceCampata(debole);
        ASSERT_FALSE(tab.empty());
        for (auto& el : tab)
            for (auto& fc : el) {
                fc.NumSup = fc.NumInf = 2;
                fc.DiamSup = fc.DiamInf = 8;
                fc.AreaSup = fc.AreaInf = AreaFerriFaccia(2, 8);
                fc.Origine = TOrigineFerriFacce::Date;
            }
        AggiornaFerriFacceCampata(debole, tab);
        const auto r = RiverificaCampata(t.E->Modello, debole, t.Base);
        ASSERT_NE(r.Record, nullptr);
        EXPECT_EQ(r.Esito, TEsitoElemento::Fallito) << r.Messaggio;
        const auto f = FerriFacceEntrataCampata(*r.Record, 1);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->NumInf, 2);
        EXPECT_EQ(f->DiamInf, 8);
        const int primaFuori = fuori;
        controlla(*r.Record, scelta);
        EXPECT_GT(fuori, primaFuori);
    }

    // No calculation, or a record the calculation no longer gives: the
    // record's demand alone, with the reason.
    int64_t primo = 0;
    while (primo < n && !FerriFacceEntrataCampata(*LeggiCampataRisultati(t.Base, primo), 0))
        ++primo;
    ASSERT_LT(primo, n);
    const auto c = LeggiCampataRisultati(t.Base, primo);
    auto f = FetteDominioCampataCA(t.E->Modello, *c, 0);
    CasiDominioCampataCA(f, t.E->Modello, *c, 0, t.Base + ".nessuno");
    ASSERT_EQ(f.Casi.size(), 1u);
    EXPECT_TRUE(f.Casi[0].Governa);
    EXPECT_NE(f.NotaCasi.find("Casi di carico non disponibili"), std::string::npos) << f.NotaCasi;
    auto cambiata = *c;
    auto pf = cambiata.Mat_CA.PreFle(0);
    const std::size_t o = checkdata::TCampataPreFleSLU::ValResSezTrave + MomRes::Mx;
    pf.Set<float>(o, pf.Get<float>(o) + 50000.0f);
    f = FetteDominioCampataCA(t.E->Modello, cambiata, 0);
    CasiDominioCampataCA(f, t.E->Modello, cambiata, 0, FileCalcoloRisultati(t.Base));
    ASSERT_EQ(f.Casi.size(), 1u);
    EXPECT_NE(f.NotaCasi.find("non contengono più"), std::string::npos) << f.NotaCasi;
}

// A span whose given bars leave one face empty at a section is checked with
// that face empty, where it is: never with the first section's counts
// along the whole span, nor designed again. With no steel on the face a
// moment puts in tension, the section carries only what its axial force
// gives (concrete's tension neglected, NTC 2018 §4.1.2.3.4.1): the span
// fails, and the record keeps the section's empty face as checked.
TEST(RisultatiElementi, FacciaVuotaDiUnaCampataVerificataVuota)
{
    auto& t = EsempioRisultati();
    ASSERT_TRUE(t.E->Riuscito);
    checkdata::ImpostaNomeFileTmp(t.Base);
    checkdata::TCampata::FileApri(false);
    const int64_t n = checkdata::TCampata::FileSize();
    checkdata::TCampata::FileChiudi();
    // The first concrete span whose record holds its bars section by
    // section, as the user's.
    int64_t k = 0;
    std::vector<std::vector<TFerriFacceSezione>> tab;
    for (; k < n; ++k) {
        const auto c = LeggiCampataRisultati(t.Base, k);
        tab = LeggiFerriFacceCampata(*c);
        if (c->Mater == checkdata::MatCA && !tab.empty() && PosizioneEntrataCampata(*c, 0) &&
            PosizioneEntrataCampata(*c, 1) && *PosizioneEntrataCampata(*c, 0) != *PosizioneEntrataCampata(*c, 1))
            break;
    }
    ASSERT_LT(k, n);
    const auto originale = *LeggiCampataRisultati(t.Base, k);
    for (auto& el : tab)
        for (auto& f : el)
            f.Origine = TOrigineFerriFacce::Date;
    auto date = originale;
    AggiornaFerriFacceCampata(date, tab);
    // The bars as given pass: the cases below fail only for the face.
    {
        const auto r = RiverificaCampata(t.E->Modello, date, t.Base);
        ASSERT_NE(r.Record, nullptr);
        EXPECT_EQ(r.Esito, TEsitoElemento::Superato) << r.Messaggio;
    }
    struct TCaso {
        const char* nome;
        int entrata;     // 0 start, 1 middle
        bool inferiore;  // the face emptied
    };
    // Mid-span the gravity loads sag: its bottom face emptied. At the start
    // the ends hog: its top face, which is also the record's first bars.
    for (const TCaso c : {TCaso{"mezzeria senza barre inferiori", 1, true},
                          TCaso{"inizio senza barre superiori", 0, false}}) {
        SCOPED_TRACE(c.nome);
        const auto pos = PosizioneEntrataCampata(originale, c.entrata);
        ASSERT_TRUE(pos);
        auto t2 = tab;
        auto& f = t2[static_cast<std::size_t>(pos->first)][static_cast<std::size_t>(pos->second)];
        (c.inferiore ? f.NumInf : f.NumSup) = 0;
        (c.inferiore ? f.DiamInf : f.DiamSup) = 0;
        (c.inferiore ? f.AreaInf : f.AreaSup) = 0;
        auto prova = originale;
        AggiornaFerriFacceCampata(prova, t2);
        const auto r = RiverificaCampata(t.E->Modello, prova, t.Base);
        ASSERT_NE(r.Record, nullptr);
        EXPECT_EQ(r.Esito, TEsitoElemento::Fallito) << r.Messaggio;
        // The entry of the emptied section fails its bending (the example's
        // first span: 0.670 mid-span, 0.469 at the start, where the first
        // section's bars along the span gave 10.50 and 7.35).
        const auto pf = r.Record->Mat_CA.PreFle(0);
        EXPECT_LT(pf.Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(c.entrata) +
                                MomRes::CoeffSic),
                  1.0f);
        // The bars checked, section by section: the emptied face is empty
        // still, every other face as given.
        const auto dopo = LeggiFerriFacceCampata(*r.Record);
        ASSERT_EQ(dopo.size(), t2.size());
        for (std::size_t e = 0; e < t2.size(); ++e)
            for (std::size_t s = 0; s < t2[e].size() && s < dopo[e].size(); ++s) {
                EXPECT_EQ(dopo[e][s].NumInf, t2[e][s].NumInf) << e << "/" << s;
                EXPECT_EQ(dopo[e][s].NumSup, t2[e][s].NumSup) << e << "/" << s;
            }
    }
}

// A span whose start section holds, beside its counted bars, the steel of
// two thicker bars a beam line laid there (the count and the thinnest
// diameter as before, the area larger): the check of its bending keeps the
// counts, the resisting moment of the start with the top in tension, which
// the capacity design reads, takes the steel laid; the end's stay.
TEST(RisultatiElementi, MomentiResistentiDegliEstremiDalleAreePosate)
{
    auto& t = EsempioRisultati();
    ASSERT_TRUE(t.E->Riuscito);
    checkdata::ImpostaNomeFileTmp(t.Base);
    checkdata::TCampata::FileApri(false);
    const int64_t n = checkdata::TCampata::FileSize();
    checkdata::TCampata::FileChiudi();
    int64_t k = 0;
    std::vector<std::vector<TFerriFacceSezione>> tab;
    for (; k < n; ++k) {
        const auto c = LeggiCampataRisultati(t.Base, k);
        tab = LeggiFerriFacceCampata(*c);
        if (c->Mater == checkdata::MatCA && !tab.empty() && !tab[0].empty() && tab[0][0].NumSup >= 2 &&
            tab.back().back().NumSup >= 2)
            break;
    }
    ASSERT_LT(k, n);
    const auto originale = *LeggiCampataRisultati(t.Base, k);
    for (auto& el : tab)
        for (auto& f : el)
            f.Origine = TOrigineFerriFacce::Date;
    const std::size_t o = checkdata::TCampata_Mat_CA::MomResEstrmiTrave;
    auto momenti = [&](const std::vector<std::vector<TFerriFacceSezione>>& ferri, float& coeffInizio) {
        auto date = originale;
        AggiornaFerriFacceCampata(date, ferri);
        const auto r = RiverificaCampata(t.E->Modello, date, t.Base);
        EXPECT_NE(r.Record, nullptr);
        std::array<float, 4> m{};
        if (!r.Record)
            return m;
        const auto v = r.Record->Mat_CA.V();
        for (std::size_t i = 0; i < 4; ++i)
            m[i] = v.Get<float>(o + 4 * i);
        coeffInizio = r.Record->Mat_CA.PreFle(0).Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + MomRes::CoeffSic);
        return m;
    };
    float c0 = 0, c1 = 0;
    const auto prima = momenti(tab, c0);
    auto posate = tab;
    auto& s0 = posate[0][0];
    const float a20 = static_cast<float>(std::numbers::pi * 20 * 20 / 400);
    const float aggiunta = 2 * a20 - 2 * AreaFerriFaccia(1, s0.DiamSup);
    ASSERT_GT(aggiunta, 0.0f);
    s0.AreaSup += aggiunta;
    const auto dopo = momenti(posate, c1);
    ASSERT_GT(prima[1], 0.0f);
    // Two of the face's bars with the steel of Ø20 (Ø14 on the example's
    // beams: half as much steel again in tension), the moment well up.
    EXPECT_GT(dopo[1], prima[1] * 1.15f);
    // The other face's moment barely moves (the steel added is in compression).
    EXPECT_NEAR(dopo[0], prima[0], 0.01 * prima[0]);
    EXPECT_FLOAT_EQ(dopo[2], prima[2]);
    EXPECT_FLOAT_EQ(dopo[3], prima[3]);
    EXPECT_FLOAT_EQ(c1, c0);
}

// The shear factors of the stirrup blocks ("Sxy", "Sxz") are safety
// factors like the checks' "S" rows: a span's or a column's least factor,
// the one its closed group shows and the summaries print, is its shear
// block's when that is the least. A block's factor planted at 0.5 (beam,
// xy plane) and 0.4 (column, xz plane) becomes the element's least.
TEST(RisultatiElementi, TaglioNelCoefficienteMinimoDiTraviEColonne)
{
    auto& t = EsempioRisultati();
    ASSERT_TRUE(t.E->Riuscito);
    const auto pianta = [](uint8_t* blocco, std::size_t off, float s) {
        auto st = checkdata::TStaffature::Leggi(blocco);
        ASSERT_GT(st.NumBlocchi, 0);
        std::memcpy(st.Sect[0].data() + off, &s, sizeof s);
        st.Scrivi(blocco);
    };
    const auto minimo = [](const TRisultatiElemento& r) {
        const int k = CoeffMinimoFigli(r, -1);
        return k < 0 ? std::string("-") : r.Righe[static_cast<std::size_t>(k)].Valore;
    };
    const auto valore = [](const std::string& v) { return std::strtod(v.c_str(), nullptr); };
    {
        auto c = *LeggiCampataRisultati(t.Base, 0);
        ASSERT_EQ(c.Mater, checkdata::MatCA);
        const auto prima = RisultatiCampataCA(c, true);
        ASSERT_GT(valore(minimo(prima)), 1.0);
        const int taglio = prima.Cerca(prima.Cerca(-1, "Slv"), "Taglio");
        ASSERT_GE(taglio, 0);
        EXPECT_EQ(minimo(prima), prima.Righe[static_cast<std::size_t>(CoeffMinimoFigli(prima, -1))].Valore);
        pianta(c.Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe, 36, 0.5f);
        const auto dopo = RisultatiCampataCA(c, true);
        EXPECT_NEAR(valore(minimo(dopo)), 0.5, 1e-9);
        const int k = CoeffMinimoFigli(dopo, -1);
        EXPECT_EQ(dopo.Righe[static_cast<std::size_t>(k)].Didascalia, "Sxy");
    }
    {
        auto c = *LeggiColonnaRisultati(t.Base, 0);
        ASSERT_EQ(c.Mater, checkdata::MatCA);
        const auto prima = RisultatiColonnaCA(c, true);
        ASSERT_GT(valore(minimo(prima)), 1.0);
        pianta(c.Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe, 40, 0.4f);
        const auto dopo = RisultatiColonnaCA(c, true);
        EXPECT_NEAR(valore(minimo(dopo)), 0.4, 1e-9);
        EXPECT_EQ(dopo.Righe[static_cast<std::size_t>(CoeffMinimoFigli(dopo, -1))].Didascalia, "Sxz");
    }
}

// A stirrup block's factor the record keeps at "no demand" (10^5: the
// action puts no shear on that plane) is no check that passed: its row reads
// "Non sollecitato" unmarked, the block carries no mark of its own when no
// other plane is loaded, and the least factor is taken among the numbers.
TEST(RisultatiElementi, TaglioSenzaDomandaDiTraviEColonneNonSollecitato)
{
    struct Caso {
        const char* Fattore;
        double S;
        const char* Valore;
        int Esito;
    };
    for (const Caso& k : {Caso{"S", 1e5, "Non sollecitato", EsitoRigaSemplice}, Caso{"S", 9999.0, "Non sollecitato", EsitoRigaSemplice},
                          Caso{"S", 9998.0, "9998.00", EsitoRigaSuperata}, Caso{"S", 0.99, "0.99", EsitoRigaFallita},
                          Caso{"S", 0.996, "1.00", EsitoRigaSuperata}}) {
        TRisultatiElemento r;
        const int g = r.Aggiungi(-1, "Taglio");
        const int i = AggiungiRigaFattore(r, g, k.Fattore, k.S, "Verifica non superata.");
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(i)].Valore, k.Valore) << k.S;
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(i)].Esito, k.Esito) << k.S;
        EXPECT_EQ(CoeffMinimoFigli(r, g) >= 0, k.Esito != EsitoRigaSemplice) << k.S;
        EXPECT_EQ(EsitoFattoreSicurezza("%7.2f", k.S), k.Esito) << k.S;
    }
    auto& t = EsempioRisultati();
    ASSERT_TRUE(t.E->Riuscito);
    const auto pianta = [](uint8_t* blocco, std::size_t off, float s) {
        auto st = checkdata::TStaffature::Leggi(blocco);
        ASSERT_GT(st.NumBlocchi, 0);
        std::memcpy(st.Sect[0].data() + off, &s, sizeof s);
        st.Scrivi(blocco);
    };
    const auto riga = [](const TRisultatiElemento& r, const std::string& percorso) -> const TRigaRisultato& {
        const int i = r.Percorso(percorso);
        EXPECT_GE(i, 0) << percorso;
        static const TRigaRisultato vuota;
        return i < 0 ? vuota : r.Righe[static_cast<std::size_t>(i)];
    };
    {
        auto c = *LeggiCampataRisultati(t.Base, 0);
        ASSERT_EQ(c.Mater, checkdata::MatCA);
        const auto prima = RisultatiCampataCA(c, true);
        EXPECT_EQ(riga(prima, "Slv/Taglio/Blocco 1").Esito, EsitoRigaSuperata);
        pianta(c.Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe, 36, 1e5f);
        const auto dopo = RisultatiCampataCA(c, true);
        const auto& sxy = riga(dopo, "Slv/Taglio/Blocco 1/Sxy");
        EXPECT_EQ(sxy.Valore, "Non sollecitato");
        EXPECT_EQ(sxy.Esito, EsitoRigaSemplice);
        EXPECT_EQ(sxy.Messaggio, TestoNonSollecitato);
        EXPECT_EQ(riga(dopo, "Slv/Taglio/Blocco 1").Esito, EsitoRigaSemplice);
        const int m = CoeffMinimoFigli(dopo, dopo.Percorso("Slv/Taglio"));
        if (m >= 0)
            EXPECT_NE(dopo.Righe[static_cast<std::size_t>(m)].Valore, "Non sollecitato");
    }
    {
        auto c = *LeggiColonnaRisultati(t.Base, 0);
        ASSERT_EQ(c.Mater, checkdata::MatCA);
        pianta(c.Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe, 40, 1e5f);
        const auto dopo = RisultatiColonnaCA(c, true);
        const auto& sxz = riga(dopo, "Slv/Taglio/Blocco 1/Sxz");
        EXPECT_EQ(sxz.Valore, "Non sollecitato");
        EXPECT_EQ(sxz.Esito, EsitoRigaSemplice);
        // The block's mark is its loaded plane's.
        EXPECT_EQ(riga(dopo, "Slv/Taglio/Blocco 1").Esito, riga(dopo, "Slv/Taglio/Blocco 1/Sxy").Esito);
        EXPECT_NE(riga(dopo, "Slv/Taglio/Blocco 1").Esito, EsitoRigaSemplice);
    }
}

namespace {

std::string ByteFileRisultati(const checkdata::TFileRisultati& f, const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    std::ifstream in(checkdata::NomeFileLavoro(f.Suffisso()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The three check-section entries of a column's ultimate bending block and
// its outcome: what a re-check is compared on.
std::string FigureColonnaRiverifica(const checkdata::TColonna& c)
{
    const auto pf = c.Mat_CA.PreFle(0);
    return std::string(reinterpret_cast<const char*>(pf.data() + checkdata::TColonnaPreFleSLU::ValResSezTrave),
                       3 * 140) +
           static_cast<char>(c.EsitoVerifica);
}

} // namespace

// "Verifica" in a column's window after its bars were edited: the figures
// are the checker's on the edited record, and the result file is written
// only when the user confirms (here: the save routine called).
TEST(RisultatiElementi, RiverificaDiUnPilastroModificato)
{
    auto& t = EsempioRisultati();
    ASSERT_TRUE(t.E->Riuscito);
    const auto originale = LeggiColonnaRisultati(t.Base, 0);
    ASSERT_EQ(originale->Mater, checkdata::MatCA);
    auto debole = *originale;
    auto pf = debole.Mat_CA.PreFle(0);
    for (std::size_t s = 0; s < 3; ++s) {
        auto a = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s);
        a.DiamA1 = 12;
        a.NumFerriContInf = a.NumFerriContSup = a.NumFerriCD = 0;
        std::memcpy(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s, &a, 96);
    }
    const std::string prima = ByteFileRisultati(checkdata::FileColonne(), t.Base);
    ASSERT_FALSE(prima.empty());

    const auto r = RiverificaColonna(t.E->Modello, debole, t.Base);
    ASSERT_NE(r.Record, nullptr);
    EXPECT_EQ(r.Esito, TEsitoElemento::Fallito) << r.Messaggio;
    EXPECT_EQ(r.Record->EsitoVerifica, checkdata::EV_KO);
    // The checker's own figures on the same edited record.
    auto atteso = debole;
    {
        checkdata::ImpostaNomeFileTmp(t.Base);
        TRisorseVerifica ris(t.E->Modello, t.Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
        EXPECT_FALSE(VerificaColonnaCAModello(atteso, ris));
        atteso.EsitoVerifica = checkdata::EV_KO;
    }
    EXPECT_EQ(FigureColonnaRiverifica(*r.Record), FigureColonnaRiverifica(atteso));
    EXPECT_NE(FigureColonnaRiverifica(*r.Record), FigureColonnaRiverifica(*originale));
    // The least factor read from the re-checked record fails; the file is untouched.
    const auto ro = RisultatiColonnaCA(*r.Record, true);
    EXPECT_EQ(ro.Righe[static_cast<std::size_t>(ro.Cerca(-1, "Slv"))].Esito, 1);
    EXPECT_EQ(ByteFileRisultati(checkdata::FileColonne(), t.Base), prima);

    // Confirmed: the record in the file is the re-checked one; the original
    // written back leaves the file reading as before.
    SalvaColonnaRisultati(t.Base, 0, *r.Record);
    EXPECT_EQ(FigureColonnaRiverifica(*LeggiColonnaRisultati(t.Base, 0)), FigureColonnaRiverifica(*r.Record));
    SalvaColonnaRisultati(t.Base, 0, *originale);
    EXPECT_EQ(FigureColonnaRiverifica(*LeggiColonnaRisultati(t.Base, 0)), FigureColonnaRiverifica(*originale));
    // A slot beyond the file is refused in Italian.
    try {
        SalvaColonnaRisultati(t.Base, 1000000, *r.Record);
        ADD_FAILURE() << "slot assente accettato";
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("risultato non salvato"), std::string::npos) << e.what();
    }

    // The same for a span: the re-check gives the span checker's figures on
    // the record as it stands. (The run's second pass keeps the bars it
    // laid as its own, so a span is designed again, as the next run would,
    // its bars laid by the beam line as the run lays them: the dissipative
    // span's end sections then hold 4 Ø14 on each face where the design
    // alone gives 2 + 4.)
    const auto campata = LeggiCampataRisultati(t.Base, 0);
    const auto rc = RiverificaCampata(t.E->Modello, *campata, t.Base);
    ASSERT_NE(rc.Record, nullptr);
    auto attesa = *campata;
    {
        checkdata::ImpostaNomeFileTmp(t.Base);
        TRisorseVerifica ris(t.E->Modello, t.Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerCampateElev);
        ris.PosaFerriCampata = RicavaFerriSezioniDaTravata;
        VerificaCampata(attesa, ris, TRegistroVerificatori::Predefinito());
    }
    EXPECT_EQ(rc.Record->EsitoVerifica, attesa.EsitoVerifica);
    const auto a = attesa.Mat_CA.PreFle(0), b = rc.Record->Mat_CA.PreFle(0);
    for (int k = 0; k < 3; ++k) {
        const std::size_t o = checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
        EXPECT_EQ(b.Get<float>(o + MomRes::CoeffSic), a.Get<float>(o + MomRes::CoeffSic)) << k;
        EXPECT_EQ(b.Get<float>(o + MomRes::Mx), a.Get<float>(o + MomRes::Mx)) << k;
    }
}

// A group's smallest factor: the "S" rows below it at any depth, the
// "no demand" dash and rows of other captions left out.
TEST(RisultatiElementi, CoefficienteMinimoDiUnGruppo)
{
    TRisultatiElemento r;
    const int slv = r.Aggiungi(-1, "Slv");
    const int fl = r.Aggiungi(slv, "Flessione");
    r.Aggiungi(fl, "Msd [daNm]", "0.50");
    r.Aggiungi(fl, "S", "2.86", 0);
    const int cm = r.Aggiungi(slv, "Composta");
    r.Aggiungi(cm, "S compressione", "0.94", 1);
    r.Aggiungi(cm, "S taglio", "-", 0);
    r.Aggiungi(cm, "Sforzo [daN]", "0.10");
    const int vuoto = r.Aggiungi(slv, "Dati");
    r.Aggiungi(vuoto, "Luce [cm]", "500");
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(CoeffMinimoFigli(r, slv))].Valore, "0.94");
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(CoeffMinimoFigli(r, fl))].Valore, "2.86");
    EXPECT_EQ(CoeffMinimoFigli(r, vuoto), -1);
    // On a column of the example: the limit-state group's smallest factor
    // is the least of its checks'.
    auto& t = EsempioRisultati();
    ASSERT_TRUE(t.E->Riuscito);
    const auto rc = RisultatiColonnaCA(*LeggiColonnaRisultati(t.Base, 0), true);
    const int g = rc.Cerca(-1, "Slv");
    ASSERT_GE(g, 0);
    const int m = CoeffMinimoFigli(rc, g);
    ASSERT_GE(m, 0);
    double atteso = 1e30;
    for (std::size_t i = 0; i < rc.Righe.size(); ++i) {
        int q = static_cast<int>(i);
        while (q >= 0 && q != g)
            q = rc.Righe[static_cast<std::size_t>(q)].Padre;
        if (q == g && rc.Righe[i].Didascalia == "S" && rc.Righe[i].Valore != "-" &&
            rc.Righe[i].Valore != "Non sollecitato")
            atteso = std::min(atteso, std::stod(rc.Righe[i].Valore));
    }
    EXPECT_DOUBLE_EQ(std::stod(rc.Righe[static_cast<std::size_t>(m)].Valore), atteso);
}

// "Verifica" in a masonry wall's window, on the record shown as never
// checked: the piers' figures and marks are those of the run's masonry
// checker on the same record (and those the run wrote), ".Pareti" is
// untouched until the user confirms, and the confirmed record is the one
// read back.
TEST(RisultatiElementi, RiverificaDiUnaPareteInMuratura)
{
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    const auto pareti = PareteDellEsempioRis("risultati_muratura_riverifica", true, e);
    ASSERT_TRUE(e->Riuscito);
    ASSERT_FALSE(pareti.empty());
    auto testo = [](const checkdata::TParete& p) {
        std::string s;
        for (const auto& g : RisultatiPareteMuratura(p).Righe)
            s += g.Didascalia + "=" + g.Valore + "#" + std::to_string(g.Esito) + "\n";
        return s;
    };
    const auto& salvata = *pareti[0];
    ASSERT_EQ(salvata.Mater, checkdata::MatMuratura);
    auto mostrata = salvata;
    mostrata.EsitoVerifica = checkdata::EV_None;
    const std::string prima = ByteFileRisultati(checkdata::FilePareti(), e->Base);
    ASSERT_FALSE(prima.empty());

    const auto r = RiverificaParete(e->Modello, mostrata, e->Base);
    ASSERT_NE(r.Record, nullptr);
    EXPECT_EQ(r.Esito == TEsitoElemento::Fallito, salvata.EsitoVerifica == checkdata::EV_KO) << r.Messaggio;
    auto attesa = mostrata;
    {
        checkdata::ImpostaNomeFileTmp(e->Base);
        TRisorseVerifica ris(e->Modello, e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerPareti);
        VerificaParete(attesa, ris, TRegistroVerificatori::Predefinito());
    }
    EXPECT_EQ(r.Record->EsitoVerifica, attesa.EsitoVerifica);
    EXPECT_EQ(std::memcmp(r.Record->VerMurDM08.data(), attesa.VerMurDM08.data(),
                          MurNtc::Pezzo * static_cast<std::size_t>(salvata.NumPezzi)),
              0);
    EXPECT_EQ(testo(*r.Record), testo(attesa));
    EXPECT_EQ(testo(*r.Record), testo(salvata));
    EXPECT_NE(testo(*r.Record), testo(mostrata));
    EXPECT_EQ(ByteFileRisultati(checkdata::FilePareti(), e->Base), prima);

    SalvaPareteRisultati(e->Base, 0, mostrata);
    EXPECT_EQ(testo(*LeggiPareteRisultati(e->Base, 0)), testo(mostrata));
    SalvaPareteRisultati(e->Base, 0, *r.Record);
    EXPECT_EQ(testo(*LeggiPareteRisultati(e->Base, 0)), testo(salvata));
}

// "Verifica" of the masonry example's walls (all passed by the run) on a
// masonry of a hundredth of its strengths (fk and fvk0): each wall comes
// back failed, its record says so and its window marks failed piers; the
// wall shown is left as it was.
TEST(RisultatiElementi, RiverificaDiUnaPareteInMuraturaCheNonSupera)
{
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    const auto pareti = PareteDellEsempioRis("risultati_muratura_riverifica_ko", true, e);
    ASSERT_TRUE(e->Riuscito);
    ASSERT_FALSE(pareti.empty());
    e->Modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& d) {
        for (int k = 1; k <= vantor2::NumMaterialiPerTipo; ++k) {
            auto& g = d.Generico(vantor2::TTipoMateriale::Muratura, k);
            g.fk /= 100;
            g.fk2 /= 100;
        }
    });
    int viste = 0;
    for (const auto& p : pareti) {
        SCOPED_TRACE(viste + 1);
        ASSERT_EQ(p->Mater, checkdata::MatMuratura);
        EXPECT_EQ(p->EsitoVerifica, checkdata::EV_OK);
        const auto prima = std::make_unique<checkdata::TParete>(*p);
        const auto r = RiverificaParete(e->Modello, *p, e->Base);
        ASSERT_NE(r.Record, nullptr);
        EXPECT_EQ(r.Esito, TEsitoElemento::Fallito) << r.Messaggio;
        EXPECT_EQ(r.Record->EsitoVerifica, checkdata::EV_KO);
        bool fallita = false;
        for (const auto& g : RisultatiPareteMuratura(*r.Record).Righe)
            fallita = fallita || g.Esito == 1;
        EXPECT_TRUE(fallita);
        EXPECT_EQ(std::memcmp(p->VerMurDM08.data(), prima->VerMurDM08.data(),
                              MurNtc::Pezzo * static_cast<std::size_t>(p->NumPezzi)),
                  0);
        ++viste;
    }
    EXPECT_GT(viste, 0);
}

// Under assessment the span and column windows say, under "Dati", what the
// assessment found of the element: ductile (with its behaviour factor) or
// brittle, and why it was not taken as ductile; the capacity PGA of each
// limit state the record keeps (the collapse and operational ones when the
// collapse block ran), each as its field holds it: the least PGA and the
// checks that reached it. A design run shows none of these rows.
TEST(RisultatiElementi, DatiDellaValutazioneDiCampataEPilastro)
{
    auto pga = [](double v, int k) {
        checkdata::TPGALamda l;
        for (auto& x : l.VetPga)
            x = 1e6;
        l.VetPga[k] = v;
        return l;
    };
    checkdata::TCampata c;
    c.Mater = checkdata::MatCA;
    c.EsitoVerifica = checkdata::EV_OK;
    c.TipoElementoPGA = checkdata::TEPGA_Duttile;
    c.VerCapDefQ = 2.5f;
    c.PGALamda_Slv = pga(0.183, 0);
    c.PGALamda_SldRig = pga(0.071, 2);
    c.PGALamda_Slc = pga(0.242, 1);
    c.PGALamda_Slo = pga(0.055, 2);
    c.Mat_CA.PreFle(1).SetBool(checkdata::TCampataPreFleSLU::Eseguita, true);
    auto valore = [](const TRisultatiElemento& r, const std::string& p) {
        const int i = r.Percorso(p);
        return i >= 0 ? r.Righe[std::size_t(i)].Valore : "assente: " + p;
    };
    auto r = RisultatiCampataCA(c, true, vantor::TNormativa::DM2018, true);
    EXPECT_EQ(valore(r, "Dati/Elemento"), "Duttile (2.50)");
    EXPECT_EQ(valore(r, "Dati/PGA slv"), "0.183g (PreFle)");
    EXPECT_EQ(valore(r, "Dati/PGA sld"), "0.071g (CapDef)");
    EXPECT_EQ(valore(r, "Dati/PGA slc"), "0.242g (TaglioTors)");
    EXPECT_EQ(valore(r, "Dati/PGA slo"), "0.055g (CapDef)");
    EXPECT_LT(r.Percorso("Dati/PGA sld res"), 0);   // no residual-damage block
    EXPECT_LT(RisultatiCampataCA(c).Percorso("Dati/Elemento"), 0);
    // Older codes: the damage and the significant-damage states.
    r = RisultatiCampataCA(c, false, vantor::TNormativa::Norm2, true);
    EXPECT_EQ(valore(r, "Dati/PGA dl"), "0.071g (CapDef)");
    EXPECT_EQ(valore(r, "Dati/PGA ds"), "0.183g (PreFle)");

    checkdata::TColonna k;
    k.Mater = checkdata::MatCA;
    k.EsitoVerifica = checkdata::EV_OK;
    k.TipoElementoPGA = checkdata::TEPGA_Fragile;
    k.TipoElementoPGAInfo = 4;   // the shear fails first
    k.PGALamda_Slv = pga(0.12, 1);
    k.PGALamda_SldRig = pga(0.05, 2);
    k.PGALamda_SldRes = pga(0.09, 0);
    k.Mat_CA.PreFle(2).SetBool(checkdata::TColonnaPreFleSLU::Eseguita, true);
    const auto rk = RisultatiColonnaCA(k, true, vantor::TNormativa::DM2018, true);
    EXPECT_EQ(valore(rk, "Dati/Elemento"), "Fragile");
    EXPECT_EQ(rk.Righe[std::size_t(rk.Percorso("Dati/Elemento"))].Messaggio, "Collasso prematuro a taglio.");
    EXPECT_EQ(valore(rk, "Dati/PGA slv"), "0.120g (TaglioTors)");
    EXPECT_EQ(valore(rk, "Dati/PGA sld res"), "0.090g (PreFle)");
    EXPECT_LT(rk.Percorso("Dati/PGA slc"), 0);
}

// The cyclic shear of the seismic combinations alone (Circolare 2019
// C8.7.2.3.5) as the span and column windows show it from the record: per
// stirrup block both planes' acting and resisting shear (N kept, daN
// shown) and factor, the least as "Esito", the group failed with its
// message when the record's code says so; a plane without a resistance
// shows "-"; the damage-limit twin under "Sld"; nothing when the check did
// not run.
TEST(RisultatiElementi, TaglioCiclicoDiCampataEPilastro)
{
    auto valore = [](const TRisultatiElemento& r, const std::string& p) {
        const int i = r.Percorso(p);
        return i >= 0 ? r.Righe[std::size_t(i)].Valore : "assente: " + p;
    };
    auto metti = [](std::array<uint8_t, checkdata::TStaffature::DimBlocco>& z, std::size_t off,
                    std::initializer_list<float> v) {
        std::size_t k = off;
        for (float x : v) {
            std::memcpy(z.data() + k, &x, 4);
            k += 4;
        }
    };
    checkdata::TStaffature st;
    st.NumBlocchi = 2;
    st.Dia = 8;
    st.CalcoloX = true;
    // Block 1: Vsdxz, Vsdxy, Vrdxz, Vrdxy (N), Sxz, Sxy; block 2 without
    // the horizontal plane. Damage limit: block 1 only.
    metti(st.Sect[0], 78, {40000, 99120, 120000, 87780, 3.0f, 0.885593f});
    metti(st.Sect[1], 78, {0, 60000, 0, 90000, 0, 1.5f});
    metti(st.Sect[0], 146, {10000, 30000, 120000, 87780, 12.0f, 2.926f});
    checkdata::TCampata c;
    c.Mater = checkdata::MatCA;
    c.EsitoVerifica = checkdata::EV_KO;
    auto tg = c.Mat_CA.Taglio(0);
    tg.SetBool(checkdata::TCampataTaglioSLU::Eseguita, true);
    st.Scrivi(tg.data() + checkdata::TCampataTaglioSLU::Staffe);
    tg.SetB(checkdata::TCampataTaglioSLU::EsitoVerificaTaglio_Sis, CodiceTaglioCiclicoCA);
    const auto r = RisultatiCampataCA(c, true, vantor::TNormativa::DM2018, true);
    const std::string g = "Slv/Taglio C8.7.2.3.5";
    ASSERT_GE(r.Percorso(g), 0);
    EXPECT_EQ(r.Righe[std::size_t(r.Percorso(g))].Esito, 1);
    EXPECT_FALSE(r.Righe[std::size_t(r.Percorso(g))].Messaggio.empty());
    EXPECT_EQ(valore(r, g + "/Blocco 1/Vsdxy [daN]"), "9912.00");
    EXPECT_EQ(valore(r, g + "/Blocco 1/Vrdxy [daN]"), "8778.00");
    EXPECT_EQ(valore(r, g + "/Blocco 1/Vsdxz [daN]"), "4000.00");
    EXPECT_EQ(valore(r, g + "/Blocco 1/Vrdxz [daN]"), "12000.00");
    EXPECT_EQ(valore(r, g + "/Blocco 1/Sxy"), "0.89");
    EXPECT_EQ(valore(r, g + "/Blocco 1/Sxz"), "3.00");
    EXPECT_EQ(r.Righe[std::size_t(r.Percorso(g + "/Blocco 1"))].Esito, 1);
    EXPECT_EQ(valore(r, g + "/Blocco 2/Vsdxz [daN]"), "-");
    EXPECT_EQ(valore(r, g + "/Blocco 2/Sxz"), "-");
    EXPECT_EQ(valore(r, g + "/Blocco 2/Sxy"), "1.50");
    EXPECT_EQ(r.Righe[std::size_t(r.Percorso(g + "/Blocco 2"))].Esito, 0);
    EXPECT_EQ(valore(r, g + "/Esito"), "0.89");
    EXPECT_EQ(valore(r, "Sld/Taglio C8.7.2.3.5/Blocco 1/Sxy"), "2.93");
    EXPECT_EQ(valore(r, "Sld/Taglio C8.7.2.3.5/Esito"), "2.93");

    // A column the same way; without the cyclic values, no group.
    checkdata::TColonna k;
    k.Mater = checkdata::MatCA;
    k.EsitoVerifica = checkdata::EV_KO;
    auto tk = k.Mat_CA.Taglio(0);
    tk.SetBool(checkdata::TColonnaTaglioSLU::Eseguita, true);
    st.Scrivi(tk.data() + checkdata::TColonnaTaglioSLU::Staffe);
    tk.SetB(checkdata::TColonnaTaglioSLU::EsitoVerificaTaglio_Sis, CodiceTaglioCiclicoCA);
    const auto rk = RisultatiColonnaCA(k, true, vantor::TNormativa::DM2018, true);
    EXPECT_EQ(valore(rk, g + "/Blocco 1/Sxy"), "0.89");
    EXPECT_EQ(valore(rk, g + "/Esito"), "0.89");
    checkdata::TStaffature vuote;
    vuote.NumBlocchi = 2;
    vuote.Scrivi(tk.data() + checkdata::TColonnaTaglioSLU::Staffe);
    EXPECT_LT(RisultatiColonnaCA(k, true, vantor::TNormativa::DM2018, true).Percorso(g), 0);
}

// The strengthened shear of an assessed span and column as the windows show
// it from the record: the FRP wrap's share, strut-limited resistance and
// fibre stress per end beside its stirrup block's demand, the strap
// jacket's resistances; an end whose check did not run is not shown; a
// failed end is marked and carries its reason; a plane not computed shows
// "-". (Values as the existing example's FRP-banded column of storey 1
// keeps them: VrdfY 17031.1, VrdfZ 11972.3 daN.)
TEST(RisultatiElementi, TaglioRinforzatoDiCampataEPilastro)
{
    auto valore = [](const TRisultatiElemento& r, const std::string& p) {
        const int i = r.Percorso(p);
        return i >= 0 ? r.Righe[std::size_t(i)].Valore : "assente: " + p;
    };
    auto esito = [](const TRisultatiElemento& r, const std::string& p) {
        const int i = r.Percorso(p);
        return i >= 0 ? r.Righe[std::size_t(i)].Esito : -9;
    };
    auto fl = [](uint8_t* p, std::size_t off, float v) { std::memcpy(p + off, &v, 4); };
    checkdata::TStaffature st;
    st.NumBlocchi = 3;
    st.Dia = 8;
    st.NumBracci = 2;
    st.CalcoloX = true;
    for (auto& z : st.Sect) {
        fl(z.data(), 0, 150.0f);     // spacing, mm
        fl(z.data(), 12, 110000.0f); // Vsdxy, N
        fl(z.data(), 53, 100.6f);    // stirrup area, mm²
    }
    using F = checkdata::TAstaTaglio_Frp;
    checkdata::TCampata c;
    c.Mater = checkdata::MatCA;
    c.EsitoVerifica = checkdata::EV_KO;
    auto tg = c.Mat_CA.Taglio(0);
    tg.SetBool(checkdata::TCampataTaglioSLU::Eseguita, true);
    st.Scrivi(tg.data() + checkdata::TCampataTaglioSLU::Staffe);
    uint8_t* ei = tg.data() + checkdata::TCampataTaglioSLU::Frp_Ei;
    ei[F::Eseguita] = 1;
    fl(ei, F::VrdfY, 17031.1f), fl(ei, F::VrdffY, 25000.0f), fl(ei, F::ffedY, 351.04f), fl(ei, F::csY, 1.4f);
    uint8_t* ef = tg.data() + checkdata::TCampataTaglioSLU::Frp_Ef;
    ef[F::Eseguita] = 1;
    fl(ef, F::VrdfY, 6000.0f), fl(ef, F::csY, 0.8f);
    ef[F::codeY] = 1;
    const auto r = RisultatiCampataCA(c, true, vantor::TNormativa::DM2018, true);
    const std::string g = "Slv/Taglio FRP";
    EXPECT_EQ(valore(r, g + "/Blocco 1/VrdfY [daN]"), "17031.10");
    EXPECT_EQ(valore(r, g + "/Blocco 1/ffedY [MPa]"), "351.04");
    EXPECT_EQ(valore(r, g + "/Blocco 1/Vsdxy [daN]"), "11000.00");
    EXPECT_EQ(valore(r, g + "/Blocco 1/Vsdxz [daN]"), "-");
    EXPECT_EQ(valore(r, g + "/Blocco 1/VrdfZ [daN]"), "-");
    EXPECT_EQ(valore(r, g + "/Blocco 1/AStaffe [cm²]"), "1.01");
    EXPECT_EQ(valore(r, g + "/Blocco 1/DStaffe [cm]"), "15");
    EXPECT_EQ(valore(r, g + "/Blocco 1/Sxy"), "1.40");
    EXPECT_EQ(esito(r, g + "/Blocco 1"), 0);
    EXPECT_LT(r.Percorso(g + "/Blocco 2"), 0);   // no middle record
    EXPECT_EQ(valore(r, g + "/Blocco 3/Sxy"), "0.80");
    EXPECT_EQ(esito(r, g + "/Blocco 3"), 1);
    EXPECT_EQ(r.Righe[std::size_t(r.Percorso(g + "/Blocco 3/Sxy"))].Messaggio,
              "Verifica a taglio con il rinforzo in FRP non superata (codice 1).");
    EXPECT_EQ(esito(r, g), 1);
    EXPECT_EQ(valore(r, g + "/Esito"), "0.80");
    EXPECT_LT(r.Percorso("Slv/Taglio CAM"), 0);

    // A column: FRP at its head, straps at its foot.
    using C = checkdata::TAstaTaglio_Cam;
    checkdata::TColonna k;
    k.Mater = checkdata::MatCA;
    k.EsitoVerifica = checkdata::EV_OK;
    auto tk = k.Mat_CA.Taglio(0);
    tk.SetBool(checkdata::TColonnaTaglioSLU::Eseguita, true);
    st.CalcoloZ = true;
    st.Scrivi(tk.data() + checkdata::TColonnaTaglioSLU::Staffe);
    uint8_t* testa = tk.data() + checkdata::TColonnaTaglioSLU::Frp_Testa;
    testa[F::Eseguita] = 1;
    fl(testa, F::VrdfY, 17031.1f), fl(testa, F::VrdfZ, 11972.3f), fl(testa, F::csY, 2.1f), fl(testa, F::csZ, 1.6f);
    uint8_t* piede = tk.data() + checkdata::TColonnaTaglioSLU::Cam_Piede;
    piede[C::Eseguita] = 1;
    fl(piede, C::VrdSw_Y, 9000.0f), fl(piede, C::Vrdc_Y, 4000.0f), fl(piede, C::VrY, 13000.0f), fl(piede, C::cotQ_Y, 2.5f);
    fl(piede, C::CS_Y, 1.18f), fl(piede, C::CS_Z, 1.3f);
    const auto rk = RisultatiColonnaCA(k, true, vantor::TNormativa::DM2018, true);
    EXPECT_EQ(valore(rk, "Slv/Taglio Cons./Testa/Vrdfz [daN]"), "11972.30");
    EXPECT_EQ(valore(rk, "Slv/Taglio Cons./Esito"), "1.60");
    EXPECT_LT(rk.Percorso("Slv/Taglio Cons./Piede"), 0);
    EXPECT_EQ(valore(rk, "Slv/Taglio CAM/Piede/VrY [daN]"), "13000.00");
    EXPECT_EQ(valore(rk, "Slv/Taglio CAM/Piede/cotQ_Y"), "2.50");
    EXPECT_EQ(valore(rk, "Slv/Taglio CAM/Piede/Sxy"), "1.18");
    EXPECT_EQ(esito(rk, "Slv/Taglio CAM"), 0);
    EXPECT_LT(rk.Percorso("Slv/Taglio CAM C8.7.2.3.5"), 0);
}

// A regular wall with openings keeps its piers one after another in its
// block, then its lintels: the tree lists every pier with its sections
// under its number and each lintel with its outcome; the second pier's
// shear fails that pier alone, and the limit state. A wall of one piece
// keeps its sections straight under the limit state.
TEST(RisultatiElementi, PareteCADiPiuMaschiOgniMaschio)
{
    namespace Z = PezzoPareteCA;
    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatCA;
    p->NewVer = false;
    p->NumPezzi = 3;
    p->EsitoVerifica = checkdata::EV_KO;
    p->Re_Slu.Set<uint8_t>(0, 1);
    auto pezzo = [&](int k) { return p->Re_Slu.data() + checkdata::TPareteReg::OffSez(k); };
    auto scrivi = [](uint8_t* b, std::size_t off, float v) { std::memcpy(b + off, &v, 4); };
    // Pier 1: M 2 500 000 daN·cm at the base, 1 800 000 at the top (25 000
    // and 18 000 daN·m), both sections passed.
    // Pier 2: M 4 100 000 daN·cm at the top (41 000 daN·m), V 52 000 daN
    // against VRd 47 000 (S = 0.90), its shear code set.
    const float m[2][2] = {{2.5e6f, 1.8e6f}, {3.0e6f, 4.1e6f}};
    for (int k = 1; k <= 2; ++k) {
        uint8_t* e = pezzo(k);
        e[Z::Esito] = k == 1 ? 1 : 0;
        for (int s = 0; s < 2; ++s) {
            uint8_t* v = e + (s == 0 ? Z::Sezione0 : Z::Sezione1);
            scrivi(v, Z::Z, s == 0 ? 0.0f : 300.0f);
            scrivi(v, Z::NEd, -60000.0f * k);
            scrivi(v, Z::MEd, m[k - 1][s]);
            scrivi(v, Z::MRd, 5.0e6f);
            scrivi(v, Z::CoeffFless, 5.0e6f / m[k - 1][s]);
            scrivi(v, Z::VEd, k == 1 ? 20000.0f : 52000.0f);
            scrivi(v, Z::VRd, 47000.0f);
            scrivi(v, Z::CoeffTaglio, k == 1 ? 2.35f : 47000.0f / 52000.0f);
        }
        if (k == 2)
            e[Z::CodTaglio] = CodPareteCAFlessione;
    }
    // The lintel: its marker where a pier keeps its height.
    uint8_t* t = pezzo(3);
    t[Z::Esito] = 1;
    t[Z::Sezione0 + PezzoTraveAperture::Tipo] = PezzoTraveAperture::MarcaTrave;

    const auto r = RisultatiPareteCA(*p);
    EXPECT_NEAR(ValoreRis(r, "Slv/Maschio 1/Base/Flessione Composta/MEd [daNm]"), 25000.0, 0.006);
    EXPECT_NEAR(ValoreRis(r, "Slv/Maschio 1/Sommità/Flessione Composta/MEd [daNm]"), 18000.0, 0.006);
    EXPECT_NEAR(ValoreRis(r, "Slv/Maschio 2/Base/Flessione Composta/MEd [daNm]"), 30000.0, 0.006);
    EXPECT_NEAR(ValoreRis(r, "Slv/Maschio 2/Sommità/Flessione Composta/MEd [daNm]"), 41000.0, 0.006);
    EXPECT_NEAR(ValoreRis(r, "Slv/Maschio 2/Sommità/Flessione Composta/NEd [daN]"), -120000.0, 0.51);
    EXPECT_NEAR(ValoreRis(r, "Slv/Maschio 2/Base/Taglio/S"), 0.90, 0.005);
    EXPECT_EQ(RigaRis(r, "Slv/Maschio 1").Esito, 0);
    EXPECT_EQ(RigaRis(r, "Slv/Maschio 2/Base/Taglio").Esito, 1);
    EXPECT_EQ(RigaRis(r, "Slv/Maschio 2").Esito, 1);
    EXPECT_EQ(RigaRis(r, "Slv/Trave 1/Esito").Valore, "Verificata");
    EXPECT_EQ(RigaRis(r, "Slv/Trave 1").Esito, 0);
    EXPECT_EQ(r.Percorso("Slv/Maschio 3"), -1);
    EXPECT_EQ(r.Percorso("Slv/Base"), -1);
    EXPECT_EQ(RigaRis(r, "Slv").Esito, 1);

    // The same record of one piece: its sections straight under the limit
    // state, as before.
    p->NumPezzi = 1;
    p->EsitoVerifica = checkdata::EV_OK;
    const auto r1 = RisultatiPareteCA(*p);
    EXPECT_NEAR(ValoreRis(r1, "Slv/Base/Flessione Composta/MEd [daNm]"), 25000.0, 0.006);
    EXPECT_EQ(r1.Percorso("Slv/Maschio 1"), -1);
    EXPECT_EQ(RigaRis(r1, "Slv").Esito, 0);
}

// A designed wall with openings keeps two element results per piece, piers
// first, then lintels: every piece is listed, not only the first two
// entries (pier 1), so that a failing second pier or lintel is seen.
TEST(RisultatiElementi, PareteCANuovaConAperturaOgniPezzo)
{
    namespace Z = PezzoPareteCA;
    namespace T = PezzoTraveAperture;
    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatCA;
    p->NewVer = true;
    p->EsitoVerifica = checkdata::EV_KO;
    p->New_Slu.Eseguita = true;
    auto& dop = p->New_Slu.DatiVer.DOP;
    dop.resize(6);
    auto scrivi = [](uint8_t* b, std::size_t off, float v) { std::memcpy(b + off, &v, 4); };
    // Pier 1 passes; pier 2's top section fails its shear: V 52 000 daN
    // against VRd 47 000 (S 0.90); M 4 100 000 daN·cm → 41 000 daN·m.
    for (std::size_t k = 0; k < 4; ++k) {
        uint8_t* v = dop[k].data();
        uint8_t* c = v + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
        const bool falla = k == 3;
        scrivi(v, Z::Z, k % 2 == 0 ? 0.0f : 290.0f);
        scrivi(v, Z::NEd, 80000.0f);
        scrivi(v, Z::MEd, k < 2 ? 1.5e6f : 4.1e6f);
        scrivi(v, Z::MRd, 6.0e6f);
        scrivi(v, Z::CoeffFless, 6.0e6f / (k < 2 ? 1.5e6f : 4.1e6f));
        scrivi(v, Z::VEd, falla ? 52000.0f : 20000.0f);
        scrivi(v, Z::VRd, 47000.0f);
        scrivi(v, Z::CoeffTaglio, falla ? 47000.0f / 52000.0f : 2.35f);
        if (falla)
            c[Z::CodTaglio] = CodPareteCAFlessione;
        v[checkdata::TDatiOut_Elem::EsitoV] = falla ? 0 : 1;
    }
    // The lintel over the opening: M 1 200 000 daN·cm against 1 500 000
    // (S 1.25), V 9 000 against 12 000 daN (S 1.33) at each end.
    for (std::size_t k = 4; k < 6; ++k) {
        uint8_t* v = dop[k].data();
        v[T::Tipo] = T::MarcaTrave;
        scrivi(v, T::MEd, 1.2e6f);
        scrivi(v, T::MRd, 1.5e6f);
        scrivi(v, T::CoeffFless, 1.25f);
        scrivi(v, T::VEd, 9000.0f);
        scrivi(v, T::VRd, 12000.0f);
        scrivi(v, T::CoeffTaglio, 12000.0f / 9000.0f);
        v[checkdata::TDatiOut_Elem::EsitoV] = 1;
    }
    const auto r = RisultatiPareteCA(*p);
    EXPECT_NEAR(ValoreRis(r, "Slv/Maschio 1/Base/Flessione Composta/MEd [daNm]"), 15000.0, 0.006);
    EXPECT_NEAR(ValoreRis(r, "Slv/Maschio 2/Sommità/Flessione Composta/MEd [daNm]"), 41000.0, 0.006);
    EXPECT_NEAR(ValoreRis(r, "Slv/Maschio 2/Sommità/Taglio/S"), 0.90, 0.005);
    EXPECT_EQ(RigaRis(r, "Slv/Maschio 1").Esito, 0);
    EXPECT_EQ(RigaRis(r, "Slv/Maschio 2").Esito, 1);
    EXPECT_NEAR(ValoreRis(r, "Slv/Trave 1/Estremo sinistro/Flessione/MEd [daNm]"), 12000.0, 0.006);
    EXPECT_NEAR(ValoreRis(r, "Slv/Trave 1/Estremo destro/Flessione/S"), 1.25, 0.005);
    EXPECT_NEAR(ValoreRis(r, "Slv/Trave 1/Estremo destro/Taglio/S"), 1.33, 0.005);
    EXPECT_EQ(RigaRis(r, "Slv/Trave 1/Esito").Valore, "Verificata");
    EXPECT_EQ(RigaRis(r, "Slv/Trave 1").Esito, 0);
    EXPECT_EQ(r.Percorso("Slv/Base"), -1);
    EXPECT_EQ(r.Percorso("Slv/Maschio 3"), -1);
    EXPECT_EQ(RigaRis(r, "Slv").Esito, 1);
    // The least factor of the wall is pier 2's shear.
    const int k = CoeffMinimoFigli(r, -1);
    ASSERT_GE(k, 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(k)].Valore, FormatoValore("%7.2f", 47000.0 / 52000.0));

    // A lintel end the check left without figures: its outcome only, no
    // factor of 0.
    dop.resize(6);
    std::memset(dop[5].data() + T::MEd, 0, 36);
    const auto r2 = RisultatiPareteCA(*p);
    EXPECT_EQ(r2.Percorso("Slv/Trave 1/Estremo destro"), -1);
    EXPECT_GE(r2.Percorso("Slv/Trave 1/Estremo sinistro/Taglio/S"), 0);
}

// Every storey of the walls example's piles of storey records, checked
// again alone from its results window, comes back with the run's record
// (the run's uniform bars over its pile): its ultimate and damage-state
// blocks byte for byte, its outcome, its bars; nothing is written. Some
// storey's bars are the pile's, not its own design's.
TEST(RisultatiElementi, RiverificaDiUnPianoComeLaCorsa)
{
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    PareteDellEsempioRis("risultati_pile_riverifica", false, e);
    ASSERT_TRUE(e->Riuscito);
    // The run with the preferences' uniform diameters and spacings.
    const checkdata::TPreferenzeVerifiche salvate = checkdata::PreferenzeVerifiche();
    struct TRipristina {
        const checkdata::TPreferenzeVerifiche& p;
        ~TRipristina() { checkdata::PreferenzeVerifiche() = p; }
    } ripristina{salvate};
    checkdata::PreferenzeVerifiche().Slu.PareteCA.UniformaDiametri = true;
    checkdata::PreferenzeVerifiche().Slu.PareteCA.UniformaInterassi = true;
    // The storeys the pile pass checks again: logged under their titles,
    // and the walls' counts still one per record.
    std::vector<int> riviste;
    {
        checkdata::ImpostaNomeFileTmp(e->Base);
        TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
        mv.NumThread = 2;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        bool dopoIlCiclo = false;
        mv.DopoElemento = [&](TTipoFaseVerifica f, int k, const TRisultatoElemento&) {
            if (f != TTipoFaseVerifica::FaseVerPareti)
                return;
            if (dopoIlCiclo)
                riviste.push_back(k);
            dopoIlCiclo = dopoIlCiclo || k + 1 == mv.NumElementiDaVerificare;
        };
        ASSERT_TRUE(mv.Esegui(false));
        const auto& c = mv.PerFase[TTipoFaseVerifica::FaseVerPareti];
        EXPECT_EQ(c.Superati + c.Falliti + c.NonVerificati + c.NonRichiesti, c.Elementi);
        const std::string testo = g.Testo();
        EXPECT_NE(testo.find("Armature uniformi sulle pile di pareti: " + std::to_string(riviste.size()) +
                             " piani riprogettati"),
                  std::string::npos)
            << testo;
    }
    EXPECT_FALSE(riviste.empty());
    EXPECT_TRUE(std::is_sorted(riviste.begin(), riviste.end()));
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    {
        checkdata::TParete::FileApri(false);
        const int64_t n = checkdata::TParete::FileSize();
        checkdata::TParete::FileChiudi();
        for (int64_t k = 0; k < n; ++k)
            pareti.push_back(LeggiPareteRisultati(e->Base, k));
    }
    std::vector<const checkdata::TParete*> v;
    for (const auto& p : pareti)
        v.push_back(p.get());
    const auto pile = PileParetiApert(v);
    ASSERT_FALSE(pile.empty());
    const std::string prima = ByteFileRisultati(checkdata::FilePareti(), e->Base);
    auto blocco = [](const checkdata::TPareteNew& n) {
        std::string s;
        for (const auto& d : n.DatiVer.DOP)
            s.append(reinterpret_cast<const char*>(d.data()), sizeof(checkdata::TDatiOut_Elem));
        return s + (n.DatiVer.EsitoGen ? "1" : "0");
    };
    int viste = 0, uniformate = 0;
    for (const auto& pila : pile)
        for (std::size_t k : pila) {
            SCOPED_TRACE(k);
            const auto& salvata = *pareti[k];
            auto mostrata = salvata;
            mostrata.EsitoVerifica = checkdata::EV_None;
            const auto r = RiverificaParete(e->Modello, mostrata, e->Base);
            ASSERT_NE(r.Record, nullptr);
            EXPECT_EQ(r.Record->EsitoVerifica, salvata.EsitoVerifica) << r.Messaggio;
            EXPECT_EQ(blocco(r.Record->New_Slu), blocco(salvata.New_Slu));
            EXPECT_EQ(blocco(r.Record->New_Sld), blocco(salvata.New_Sld));
            EXPECT_EQ(r.Record->Arm_Vert.DiametroProgetto, salvata.Arm_Vert.DiametroProgetto);
            EXPECT_EQ(r.Record->Arm_Vert.Interax, salvata.Arm_Vert.Interax);
            // The storey's own design, alone.
            auto propria = salvata;
            TRisorseVerifica ris(e->Modello, e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerPareti);
            VerificaParete(propria, ris, TRegistroVerificatori::Predefinito());
            uniformate += blocco(propria.New_Slu) != blocco(salvata.New_Slu) ? 1 : 0;
            ++viste;
        }
    EXPECT_GT(viste, 2);
    EXPECT_GT(uniformate, 0);
    EXPECT_EQ(ByteFileRisultati(checkdata::FilePareti(), e->Base), prima);
}
