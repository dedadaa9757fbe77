// A check without demand never reads as a check passed, in every window:
// records made by hand whose factor is kept at its "no demand" value show
// "Non sollecitato" without a mark, and their group carries no pass; a
// check code still fails its row; a real factor keeps its figure and mark.
// Figures: riferimenti/risultati_senza_domanda.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UVerificaSolaioTraveCont.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Comune.h"
#include "checks/strengthening/UCapacitaDeformativaPilastro.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "platform/quarnet/Delmor_variabili.h"

using namespace checks;

namespace {

const TRigaRisultato& RigaSd(const TRisultatiElemento& r, const std::string& percorso)
{
    const int i = r.Percorso(percorso);
    if (i < 0)
        throw std::runtime_error("riga assente: " + percorso);
    return r.Righe[static_cast<std::size_t>(i)];
}

// A floor entry with one shear figure per section (acting, resisting,
// daN) and one bending factor per section.
checkdata::TVerificaCampataSolaio VoceSd(const float (&vsd)[3], const float (&v1)[3], const float (&cs)[3])
{
    checkdata::TVerificaCampataSolaio e;
    e.f1 = 10;
    for (int z = 0; z < 3; ++z) {
        auto& u = e.dati_Slu[static_cast<std::size_t>(z)];
        u.Tmax = vsd[z];
        u.ControlloTaglio = v1[z];
        u.resistenze = {0, 100000, 0, 150000, cs[z], 2};
    }
    return e;
}

} // namespace

// The shared factor row: (factor, the check's verdict against it) → the
// figure and the mark shown.
TEST(RisultatiSenzaDomanda, RigaFattoreEVerdettoDelControllo)
{
    struct TCaso {
        double S;
        bool Fallita;
        const char* Valore;
        int8_t Esito;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const TCaso& k : {TCaso{1e5, false, "Non sollecitato", EsitoRigaSemplice}, TCaso{1e5, true, "-", EsitoRigaFallita},
                           TCaso{10000, false, "Non sollecitato", EsitoRigaSemplice},
                           TCaso{1.5, false, "1.50", EsitoRigaSuperata}, TCaso{1.5, true, "1.50", EsitoRigaFallita},
                           TCaso{0.8, false, "0.80", EsitoRigaFallita}, TCaso{0.996, false, "1.00", EsitoRigaSuperata},
                           TCaso{nan, false, "-", EsitoRigaFallita},
                           TCaso{std::numeric_limits<double>::infinity(), false, "Non sollecitato", EsitoRigaSemplice}}) {
        TRisultatiElemento r;
        const int g = r.Aggiungi(-1, "Taglio", {}, EsitoCodiceGruppo(k.Fallita));
        const int i = AggiungiRigaFattoreCodice(r, g, "S", k.S, k.Fallita, "Verifica non superata.");
        EsitoGruppoDaiFigli(r, g);
        const auto& riga = r.Righe[static_cast<std::size_t>(i)];
        EXPECT_EQ(riga.Valore, k.Valore) << k.S << " " << k.Fallita;
        EXPECT_EQ(riga.Esito, k.Esito) << k.S << " " << k.Fallita;
        EXPECT_EQ(EsitoFattoreCodice("%7.2f", k.S, k.Fallita), k.Esito) << k.S;
        // The group passes only with a factor that passed.
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(g)].Esito, k.Esito) << k.S << " " << k.Fallita;
        EXPECT_EQ(riga.Messaggio, k.Esito == EsitoRigaSemplice  ? std::string(TestoNonSollecitato)
                                  : k.Esito == EsitoRigaFallita ? std::string("Verifica non superata.")
                                                                : std::string())
            << k.S;
    }
}

// A balcony and a one-span strip from the same entry: section 1 with
// 1 000 daN against 200 000 (a factor of 200), section 2 without shear,
// section 3 with 1 000 against 800 (0.80). The balcony shows its real
// factor above 100 as ">100", passed; the strip the figure. Without shear:
// "Non sollecitato", unmarked, in both (before: "-" with a pass). Bending
// factors 1.50, the no-demand 10 000 and 1.20.
TEST(RisultatiSenzaDomanda, BalconeEStrisciaSenzaTaglio)
{
    const auto e = VoceSd({1000, 0, 1000}, {200000, 90000, 800}, {1.5f, 10000, 1.2f});
    const auto v = checkdata::VoceVerSolaio(e, 2);
    TBalconeRisultati b;
    b.Record = std::make_shared<checkdata::TBalcone>();
    b.Record->EsitoVerifica = checkdata::EV_KO;
    b.Voce = std::make_shared<vantor::TImmagineByte<1928>>();
    std::memcpy(b.Voce->data(), v.data(), checkdata::TDatiVerSolaio::Dimensione);
    TStrisciaRisultati st;
    st.Record = std::make_shared<checkdata::TSolaiTraveContinua>();
    st.Record->NAste = 1;
    st.Record->numAppoggi = 2;
    st.Record->EsitoVerifica = checkdata::EV_KO;
    st.Blocco = std::make_shared<vantor::TImmagineByte<57840>>();
    std::memcpy(st.Blocco->data(), v.data(), checkdata::TDatiVerSolaio::Dimensione);
    const TNormaRisultati n{};
    const auto rb = RisultatiBalcone(b, n);
    const auto rs = RisultatiStrisciaSolaio(st, n);
    struct TCaso {
        const char* Percorso;
        const char* Balcone;
        int8_t EsitoBalcone;
        const char* Striscia;
        int8_t EsitoStriscia;
    };
    for (const TCaso& k : {
             TCaso{"Taglio/Estremo iniziale/S", ">100", EsitoRigaSuperata, "200.00", EsitoRigaSuperata},
             TCaso{"Taglio/Mezzeria/S", "Non sollecitato", EsitoRigaSemplice, "Non sollecitato", EsitoRigaSemplice},
             TCaso{"Taglio/Estremo finale/S", "0.80", EsitoRigaFallita, "0.80", EsitoRigaFallita},
             TCaso{"/Estremo iniziale/S", "1.50", EsitoRigaSuperata, "1.50", EsitoRigaSuperata},
             TCaso{"/Mezzeria/S", "Non sollecitato", EsitoRigaSemplice, "Non sollecitato", EsitoRigaSemplice},
             TCaso{"/Estremo finale/S", "1.20", EsitoRigaSuperata, "1.20", EsitoRigaSuperata},
         }) {
        const std::string p = k.Percorso;
        const std::string pb = "Slv/" + (p[0] == '/' ? "Presso-Tenso-Flessione" + p : p);
        const std::string ps = "Campata 1/Slv/" + (p[0] == '/' ? "Flessione Composta" + p : p);
        EXPECT_EQ(RigaSd(rb, pb).Valore, k.Balcone) << pb;
        EXPECT_EQ(RigaSd(rb, pb).Esito, k.EsitoBalcone) << pb;
        EXPECT_EQ(RigaSd(rs, ps).Valore, k.Striscia) << ps;
        EXPECT_EQ(RigaSd(rs, ps).Esito, k.EsitoStriscia) << ps;
    }
    EXPECT_EQ(RigaSd(rb, "Slv/Taglio").Esito, EsitoRigaFallita);
    EXPECT_EQ(RigaSd(rb, "Slv/Presso-Tenso-Flessione").Esito, EsitoRigaSuperata);

    // No section under shear: the shear group carries no pass at all.
    const auto e0 = VoceSd({0, 0, 0}, {500, 500, 500}, {1.5f, 10000, 1.2f});
    const auto v0 = checkdata::VoceVerSolaio(e0, 2);
    std::memcpy(b.Voce->data(), v0.data(), checkdata::TDatiVerSolaio::Dimensione);
    std::memcpy(st.Blocco->data(), v0.data(), checkdata::TDatiVerSolaio::Dimensione);
    EXPECT_EQ(RigaSd(RisultatiBalcone(b, n), "Slv/Taglio").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaSd(RisultatiStrisciaSolaio(st, n), "Campata 1/Slv/Taglio").Esito, EsitoRigaSemplice);
}

// A column's chord rotation at its foot, as the assessment's writer keeps
// it: an end without rotation demand keeps 10 000 ("Non sollecitato",
// unmarked; before "-" with a pass), an end at the cap with demand reads
// ">100", passed; 0.030 / 0.020 = 1.50 in the head's planes.
TEST(RisultatiSenzaDomanda, RotazioneAllaCordaSenzaDomandaEAlLimite)
{
    auto voce = [](int comb, double dom, double cap, double s) {
        TVoceCapacitaCorda v;
        v.Sezione = 1, v.Combinazione = comb, v.N = -150000, v.M = 2500000;
        v.Domanda = dom, v.Capacita = cap, v.Rapporto = s;
        return v;
    };
    TEsitoCapDefPilastro e;
    e.Eseguita = true;
    e.Capacita.Voci[0][0] = voce(2, 0.020, 0.030, 1.5);
    e.Capacita.Voci[0][1] = voce(2, 0.020, 0.030, 1.5);
    e.Capacita.Voci[1][0] = voce(4, 0.0, 0.020, 10000);
    e.Capacita.Voci[1][1] = voce(4, 1e-6, 0.020, 10000);
    e.Capacita.Verificata = true;
    auto pc = std::make_unique<checkdata::TColonna>();
    auto& c = *pc;
    c.Mater = checkdata::MatCA;
    c.EsitoVerifica = checkdata::EV_OK;
    c.Luce = 330;
    c.Mat_CA.PreFle(0).SetBool(checkdata::TColonnaPreFleSLU::Eseguita, true);
    ScriviCapacitaDeformativaPilastro(c, 0, e, true, true);
    const auto r = RisultatiColonnaCA(c, true, vantor::TNormativa::DM2018);
    const int slv = r.Cerca(-1, "Slv");
    ASSERT_GE(slv, 0);
    int piede = -1;
    for (int f : r.Figli(slv))
        if (r.Righe[static_cast<std::size_t>(f)].Didascalia == "Capacità deformazione")
            piede = f;
    ASSERT_GE(piede, 0);
    const int p = r.Cerca(piede, "Piede");
    ASSERT_GE(p, 0);
    const auto& x = r.Righe[static_cast<std::size_t>(r.Cerca(r.Cerca(p, "Direzione X"), "S"))];
    const auto& y = r.Righe[static_cast<std::size_t>(r.Cerca(r.Cerca(p, "Direzione Y"), "S"))];
    EXPECT_EQ(x.Valore, "Non sollecitato");
    EXPECT_EQ(x.Esito, EsitoRigaSemplice);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Cerca(p, "Direzione X"))].Esito, EsitoRigaSemplice);
    EXPECT_EQ(y.Valore, ">100");
    EXPECT_EQ(y.Esito, EsitoRigaSuperata);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(p)].Esito, EsitoRigaSuperata);
}

// An isolator's service vertical load without demand: unmarked, its group
// too; with the checker's code it fails with its reason. The ultimate
// load's 1.76 stays a factor passed.
TEST(RisultatiSenzaDomanda, IsolatoreSenzaCaricoDiEsercizio)
{
    auto pc = std::make_unique<checkdata::TColonna>();
    auto& c = *pc;
    c.Mater = checkdata::MatAcciaio;
    c.Mat_ME.Isolatore = true;
    c.EsitoVerifica = checkdata::EV_OK;
    auto& o = c.Mat_ME.OutIso;
    o.CoeffSicCarVSLU = 1.76f;
    o.CoeffSicCarVSLE = 1e5f;
    o.CoeffSicSoSLU = 1.38f, o.CoeffSicSoSLE = 1.2f;
    const TNormaRisultati n{};
    auto r = RisultatiIsolatore(c, n, false, 1, false);
    EXPECT_EQ(RigaSd(r, "Sle/Carico verticale/S").Valore, "Non sollecitato");
    EXPECT_EQ(RigaSd(r, "Sle/Carico verticale/S").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaSd(r, "Sle/Carico verticale").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaSd(r, "Slc/Carico verticale/S").Valore, "1.76");
    EXPECT_EQ(RigaSd(r, "Slc/Carico verticale/S").Esito, EsitoRigaSuperata);
    o.CodeCarVSLE = 1;
    r = RisultatiIsolatore(c, n, false, 1, false);
    EXPECT_EQ(RigaSd(r, "Sle/Carico verticale/S").Valore, "-");
    EXPECT_EQ(RigaSd(r, "Sle/Carico verticale/S").Esito, EsitoRigaFallita);
    EXPECT_FALSE(RigaSd(r, "Sle/Carico verticale/S").Messaggio.empty());
    EXPECT_EQ(RigaSd(r, "Sle/Carico verticale").Esito, EsitoRigaFallita);
}

// A span's deflection under two combinations: one where the span did not
// deflect (the factor kept at 1e5) reads "Non sollecitato" and its
// combination carries no pass (before: passed by its clear code); the
// other, f/l 0.002 against 1/250 (S = 0.004 / 0.002 = 2.00), passes.
TEST(RisultatiSenzaDomanda, FrecciaDellaCampataSenzaDomanda)
{
    using R = checkdata::TCampataSLErfq;
    auto pc = std::make_unique<checkdata::TCampata>();
    auto& c = *pc;
    c.Mater = checkdata::MatCA;
    c.EsitoVerifica = checkdata::EV_OK;
    c.Luce = 500;
    c.Mat_CA.V().SetBool(checkdata::TCampata_Mat_CA::EseguireVerDeform, true);
    const auto sle = c.Mat_CA.SleB();
    const float fl[2] = {0.0f, 0.002f}, cs[2] = {1e5f, 2.0f};
    for (int k = 0; k < 2; ++k) {
        auto b = sle.Comb(k);
        b.SetBool(R::Defo_Eseguita, true);
        b.Set<float>(R::Defo + 1, fl[k]);
        b.Set<float>(R::Defo + 9, cs[k]);
    }
    const auto r = RisultatiCampataCA(c, true, vantor::TNormativa::DM2018);
    EXPECT_EQ(RigaSd(r, "Sle/Deformabilità/Rara/S").Valore, "Non sollecitato");
    EXPECT_EQ(RigaSd(r, "Sle/Deformabilità/Rara/S").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaSd(r, "Sle/Deformabilità/Rara").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaSd(r, "Sle/Deformabilità/Frequente/S").Valore, "2.00");
    EXPECT_EQ(RigaSd(r, "Sle/Deformabilità/Frequente").Esito, EsitoRigaSuperata);
    EXPECT_EQ(RigaSd(r, "Sle/Deformabilità/Frequente/flim").Valore, "0.00400");
}

// A masonry pier under the current rules: no shear along its sections
// (the sliding factors kept at 1e5) and no out-of-plane action (1e5):
// "Non sollecitato", their sections and groups unmarked (before: "-" with
// a pass); the bending's 1.60 passes, and a sliding factor with the
// checker's failing code fails whatever its figure.
TEST(RisultatiSenzaDomanda, MaschioMuraturaSenzaTaglioNeFuoriPiano)
{
    namespace N = MurNtc;
    auto pp = std::make_unique<checkdata::TParete>();
    auto& p = *pp;
    p.Mater = checkdata::MatMuratura;
    p.TipoMuratura = checkdata::TMuratura_Norm;
    p.Normativa = vantor::TNormativa::DM2018;
    p.EsitoVerifica = checkdata::EV_OK;
    p.NumPezzi = 1;
    p.H = 300;
    p.Luci.Set<float>(0, 250.0f);
    auto& v = p.VerMurDM08;
    v.Set<uint8_t>(N::Eseguito, 1);
    v.Set<float>(N::PF0 + 17, 1.6f);
    v.Set<float>(N::PF1 + 17, 1.6f);
    v.Set<float>(N::TS0 + 21, 1e5f);
    v.Set<float>(N::TS1 + 21, 1e5f);
    v.Set<float>(N::CV0 + 24, 1.4f);
    v.Set<float>(N::CV1 + 24, 1.4f);
    v.Set<uint8_t>(N::FlagFP, 1);
    v.Set<float>(N::FP + 33, 1e5f);
    TOpzioniMuraturaRisultati o;
    o.VerSnell = false;
    auto r = RisultatiPareteMuratura(p, o);
    const std::string g = "Maschio 1/Slv/";
    EXPECT_EQ(RigaSd(r, g + "Taglio scorrimento/Inferiore/S").Valore, "Non sollecitato");
    EXPECT_EQ(RigaSd(r, g + "Taglio scorrimento/Inferiore/S").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaSd(r, g + "Taglio scorrimento/Inferiore").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaSd(r, g + "Taglio scorrimento").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaSd(r, g + "Fuori Piano/S").Valore, "Non sollecitato");
    EXPECT_EQ(RigaSd(r, g + "Fuori Piano").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaSd(r, g + "Presso-Flessione/Inferiore/S").Valore, "1.60");
    EXPECT_EQ(RigaSd(r, g + "Presso-Flessione/Inferiore").Esito, EsitoRigaSuperata);
    EXPECT_EQ(RigaSd(r, g + "Presso-Flessione").Esito, EsitoRigaSuperata);
    v.Set<uint8_t>(N::TS1, 1);
    r = RisultatiPareteMuratura(p, o);
    EXPECT_EQ(RigaSd(r, g + "Taglio scorrimento/Superiore/S").Valore, "-");
    EXPECT_EQ(RigaSd(r, g + "Taglio scorrimento/Superiore/S").Esito, EsitoRigaFallita);
    EXPECT_EQ(RigaSd(r, g + "Taglio scorrimento").Esito, EsitoRigaFallita);
}

// A steel beam whose stability ratio is nought (no compression on it):
// "Non sollecitato", its group unmarked (before "0.000" with a pass); the
// resistance ratio 0.62 passes.
TEST(RisultatiSenzaDomanda, AstaAcciaioSenzaDomandaDiStabilita)
{
    using O = quarnet::TPontar_Output;
    auto c = std::make_unique<checkdata::TCampata>();
    c->Mater = checkdata::MatAcciaio;
    c->EsitoVerifica = checkdata::EV_OK;
    c->Luce = 500;
    auto& slu = c->Mat_ME.Slu;
    slu.Eseguita = true;
    slu.Output.SetBoolean(O::OffResistenzaEseguita, true);
    slu.Output.Set<float>(O::OffRapportoResistenza, 0.62f);
    slu.Output.SetBoolean(O::OffStabilitaEseguita, true);
    slu.Output.Set<float>(O::OffRapportoStabilita, 0.0f);
    const auto r = RisultatiCampataAcciaio(*c, TNormaRisultati{});
    EXPECT_EQ(RigaSd(r, "Stabilità").Esito, EsitoRigaSemplice);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Cerca(r.Percorso("Stabilità"), "Sd/Rd"))].Valore,
              "Non sollecitato");
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Cerca(r.Percorso("Resistenza"), "Sd/Rd"))].Valore, "0.620");
    EXPECT_EQ(RigaSd(r, "Resistenza").Esito, EsitoRigaSuperata);
}
