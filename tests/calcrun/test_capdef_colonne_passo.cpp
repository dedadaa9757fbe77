// The deformation capacity of the ductile columns in a step of the linear
// assessment, through the column check's own routine: the bending block's
// four records (foot X, foot Y, head X, head Y), the foot's own rows with
// their run flag and code, and the chord rotations at head and foot of one
// column of the existing example against the hand figures of
// riferimenti/capdef_colonne_passo.py (Circolare 2019 C8.7.2.3.2: θy by
// C8.7.2.7a, θu by the plastic hinge C8.7.2.5, 3/4 θu at SLV).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/pga/UPassoPGA.h"
#include "calcrun/pga/UPassoPGA_Duttili.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/existing/URotazioniCorda.h"
#include "checks/sections/UVerificheSLU2.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;
using namespace calcrun;

namespace {

struct TVoceCapDefPasso {
    int32_t Sezione = 0, Combinazione = 0;
    float N = 0, M = 0, Domanda = 0, Capacita = 0, Rapporto = 0, Lv = 0, Lpl = 0, PhiY = 0, PhiU = 0, ThetaY = 0;
};

template <class V>
TVoceCapDefPasso VoceCapDefPasso(const V& v, std::size_t o)
{
    TVoceCapDefPasso r;
    r.Sezione = v.template Get<int32_t>(o);
    r.Combinazione = v.template Get<int32_t>(o + 4);
    float* f[] = {&r.N, &r.M, &r.Domanda, &r.Capacita, &r.Rapporto, &r.Lv, &r.Lpl, &r.PhiY, &r.PhiU, &r.ThetaY};
    for (std::size_t k = 0; k < 10; ++k)
        *f[k] = v.template Get<float>(o + 8 + 4 * k);
    return r;
}

} // namespace

TEST(CapDefColonnePasso, RotazioniDiTestaEPiedeComeAMano)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisi = 1;
        d.Stati.StatoCalcolo = 0;
    });
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_capdef_colonne_passo";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    {
        TContestoCalcolo c(m, lin);
        TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
        motore.EseguiSenzaAttese();
        ASSERT_TRUE(motore.riuscito);
    }
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    pga.setNomeFilePreferenze(base + ".prefCalPGA");
    TServiziPassoPGA s = ServiziPassoPGA(m, lin, pga, base, {}, 2);
    s.GeneraElementi();
    checkdata::ImpostaNomeFileTmp(base);
    const auto conta = IdentificaElementiPGA(m, lin, pga.getPreferenze(), 1.0);
    ASSERT_GT(conta.Duttili, 0);

    using P = checkdata::TColonnaPreFleSLU;
    // A limit state of the step: SLV and SLD (θy) at the site's action, by
    // hand; SLV at ten times it, where columns fail.
    struct Caso {
        uint8_t Stato;
        int Blocco;
        double Lamda;
    };
    for (const Caso caso : {Caso{StatoLimitePGA_SLV, 0, 1.0}, Caso{StatoLimitePGA_SLD, 2, 1.0},
                            Caso{StatoLimitePGA_SLV, 0, 10.0}}) {
        SCOPED_TRACE(int(caso.Stato));
        SCOPED_TRACE(caso.Lamda);
        TFallimentiPGA f;
        const int controllati = VerificaRotazioniDuttiliPGA(m, lin, caso.Stato, caso.Lamda, f);
        EXPECT_GT(controllati, 0);
        EXPECT_EQ(f.NonVerificati, 0);
        checkdata::TColonna::FileApri(false);
        auto k = std::make_unique<checkdata::TColonna>();
        int colonne = 0, falliti = 0;
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            k->FileRead(i);
            if (k->Mater != checkdata::MatCA || k->TipoElementoPGA != checkdata::TEPGA_Duttile)
                continue;
            ++colonne;
            const auto pf = k->Mat_CA.PreFle(caso.Blocco);
            ASSERT_TRUE(pf.Bool(P::VerCapDefDs)) << i;
            // The foot's own rows are the block's foot records, with their
            // flag and code.
            const auto piede = k->Mat_CA.CapDefPiede(caso.Blocco);
            bool piedeOk = true, tutte = true;
            for (std::size_t p = 0; p < 2; ++p) {
                const auto a = VoceCapDefPasso(pf, P::VerCapDefDs + 2 + 52 * p);
                const auto b = VoceCapDefPasso(piede, 52 * p);
                EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << i << " " << p;
                piedeOk = piedeOk && a.Rapporto >= 1;
            }
            for (std::size_t e = 0; e < 4; ++e)
                tutte = tutte && VoceCapDefPasso(pf, P::VerCapDefDs + 2 + 52 * e).Rapporto >= 1;
            EXPECT_TRUE(pf.Bool(P::EsitoVerificaSlu + 68)) << i;
            EXPECT_EQ(pf.B(P::EsitoVerificaSlu + 67), piedeOk ? 0 : checks::CodiceSluNonVerificata) << i;
            EXPECT_EQ(pf.Bool(P::VerCapDefDs + 1), tutte) << i;
            falliti += !tutte;
            if (colonne == 1 && caso.Lamda == 1.0) {
                // The column at grid line 1, storey 1: the governing
                // combination of each record (N compression positive, Lv)
                // and its capacity, θy, φy by hand.
                EXPECT_EQ(k->Filo, 1);
                EXPECT_EQ(k->Piano, 1);
                struct Atteso {
                    int32_t Sezione;
                    double N, Lv, Capacita, ThetaY, PhiY;
                };
                // Plane X governs at life safety at the greatest
                // compression (a seismic combination reversed), where as
                // written the column is in tension.
                static const Atteso slv[4] = {
                    {3, 20758.355, 160.16595, 7.78083800e-03, 6.91969456e-03, 7.36030139e-05},
                    {3, -572.958, 144.05055, 8.85532330e-03, 7.05463668e-03, 8.30992958e-05},
                    {1, 20758.355, 98.23083, 6.32711365e-03, 5.70721056e-03, 7.36030139e-05},
                    {1, -572.958, 116.79591, 8.06230044e-03, 6.39445582e-03, 8.30992958e-05},
                };
                static const Atteso sld[4] = {
                    {3, 2521.167, 159.56639, 6.12228164e-03, 6.12228164e-03, 6.23204611e-05},
                    {3, 2888.510, 142.45609, 7.23024414e-03, 7.23024414e-03, 8.64711073e-05},
                    {1, 2521.167, 95.49313, 5.11924454e-03, 5.11924454e-03, 6.23204611e-05},
                    {1, 2888.510, 106.47604, 6.33193241e-03, 6.33193241e-03, 8.64711073e-05},
                };
                const Atteso* a = caso.Blocco == 0 ? slv : sld;
                for (std::size_t e = 0; e < 4; ++e) {
                    SCOPED_TRACE(e);
                    const auto v = VoceCapDefPasso(pf, P::VerCapDefDs + 2 + 52 * e);
                    EXPECT_EQ(v.Sezione, a[e].Sezione);
                    EXPECT_NEAR(v.N, a[e].N, 1e-2);
                    EXPECT_NEAR(v.Lv, a[e].Lv, 1e-3);
                    // The program integrates the concrete over 50 layers.
                    EXPECT_NEAR(v.Capacita, a[e].Capacita, 1e-4 * a[e].Capacita);
                    EXPECT_NEAR(v.ThetaY, a[e].ThetaY, 1e-4 * a[e].ThetaY);
                    EXPECT_NEAR(v.PhiY, a[e].PhiY, 1e-4 * a[e].PhiY);
                    EXPECT_NEAR(v.Rapporto, v.Capacita / v.Domanda, 1e-5 * v.Rapporto);
                }
            }
        }
        checkdata::TColonna::FileChiudi();
        // Every column that fails counts once as deformation capacity.
        EXPECT_GE(f.VettTipoVerErr[2], falliti);
        EXPECT_GT(colonne, 0);
        EXPECT_EQ(falliti > 0, caso.Lamda > 1.0);
    }
}

// The chord rotations of a step read each combination as written and with
// its seismic part reversed; a column meets every other corner of that box
// too, its axial force with either sense of each plane's demand. The
// collapse rotation falls with the compression: the greatest compression
// with the larger rotation governs and fails, where both senses and the
// vertical loads pass (riferimenti/capdef_angoli_pga.py).
TEST(CapDefColonnePasso, OgniAngoloDellaCombinazioneSismica)
{
    // The solver's values at the member's start (N tension positive):
    // the static part plus k times the seismic one.
    auto piano = [](double k, double t, double te, double m, double me, double v, double ve, double n, double ne) {
        corlin::TPGA_DatiVerElDuttili d;
        d.ThetaIni = d.ThetaFin = t + k * te;
        d.MIni = d.MFin = m + k * me;
        d.VIni = d.VFin = v + k * ve;
        d.LvIni = d.LvFin = std::abs(d.MIni / d.VIni);
        d.N = -(n - k * ne);
        return d;
    };
    auto xz = [&](double k) { return piano(k, 0.002, 0.0085, -150000, 1050000, -1000, 7000, 80000, 40000); };
    auto xy = [&](double k) {
        auto d = piano(k, 0, 0.0005, 0, 150000, 0, 1000, 80000, 40000);
        if (k == 0)
            d.LvIni = d.LvFin = 150;
        return d;
    };
    // Combination 1 seismic, 2 the vertical loads alone.
    corlin::TPGA_VetDatiVerElDuttili lxy{{}, xy(1), xy(0)}, lxz{{}, xz(1), xz(0)};
    const corlin::TPGA_VetDatiVerElDuttili oxy{{}, xy(-1), xy(0)}, oxz{{}, xz(-1), xz(0)};
    SensiEAngoliDuttiliPGA({false, true, false}, true, lxy, oxy, lxz, oxz);
    // Entry 3 the reverse, then the six other corners.
    ASSERT_EQ(lxz.size(), 10u);
    ASSERT_EQ(lxy.size(), 10u);
    EXPECT_DOUBLE_EQ(lxz[3].N, -120000);
    EXPECT_DOUBLE_EQ(lxz[3].ThetaIni, -0.0065);
    for (std::size_t k = 4; k < 10; ++k)
        EXPECT_EQ(lxz[k].N, lxy[k].N) << k;
    EXPECT_DOUBLE_EQ(lxz[4].N, -120000);
    EXPECT_DOUBLE_EQ(lxz[4].ThetaIni, 0.0105);
    // A beam: the reverse only.
    {
        corlin::TPGA_VetDatiVerElDuttili bxy{{}, xy(1), xy(0)}, bxz{{}, xz(1), xz(0)};
        SensiEAngoliDuttiliPGA({false, true, false}, false, bxy, oxy, bxz, oxz);
        EXPECT_EQ(bxz.size(), 4u);
    }

    // The collapse check of the column of riferimenti/rotazioni_corda.py
    // at its end on those demands, as the step hands them (N compression
    // positive, the sections' moment sign, Δ = θ Lv).
    checks::TMembroCorda pil;
    pil.b = pil.h = 40;
    pil.Opzioni.R2 = false;
    pil.Opzioni.R1 = false;
    pil.Opzioni.GammaEl = true;
    pil.Opzioni.DiamStaffa = 8;
    pil.Opzioni.Passo = 15;
    auto& e = pil.Estremi[0];
    const double ys[] = {-16, -16, -16, 0, 0, 16, 16, 16}, xs[] = {-16, 0, 16, -16, 16, -16, 0, 16};
    for (std::size_t i = 0; i < 8; ++i) {
        quarnet::TFerroSezione f;
        f.X = float(xs[i]), f.Y = float(ys[i]);
        f.DiamNom = 20, f.Diam = 20;
        e.Sezione.Ferri.push_back(f);
    }
    e.Materiali.fc = 200, e.Materiali.Ec = 3.0e5, e.Materiali.fy = 4400, e.Materiali.Es = 2.1e6;
    auto combinazioni = [&](std::size_t fino) {
        std::vector<checks::TCombinazioneCorda> v;
        for (std::size_t k = 1; k < fino; ++k)
            v.push_back({-lxz[k].N, -lxz[k].MIni, -lxy[k].MIni, lxz[k].LvIni,
                         lxz[k].ThetaIni * lxz[k].LvIni, lxy[k].LvIni, lxy[k].ThetaIni * lxy[k].LvIni});
        return v;
    };
    // The two combinations alone, as the step read them before: both pass.
    e.Combinazioni = combinazioni(3);
    pil.Estremi[1] = e;
    const checks::TVerCapCorda prima = checks::VerificaRotazioneUltimaPilastro(pil);
    EXPECT_NEAR(prima.Voci[0][0].Rapporto, 1.179616, 2e-4 * 1.18);
    EXPECT_EQ(prima.Voci[0][0].Combinazione, 1);
    // Every corner: the greatest compression with θ 0.0105 fails.
    e.Combinazioni = combinazioni(10);
    pil.Estremi[1] = e;
    const checks::TVerCapCorda tutte = checks::VerificaRotazioneUltimaPilastro(pil);
    EXPECT_FALSE(tutte.Verificata);
    EXPECT_EQ(tutte.Voci[0][0].Combinazione, 4);
    EXPECT_NEAR(tutte.Voci[0][0].N, 120000, 1e-6);
    EXPECT_NEAR(tutte.Voci[0][0].Capacita, 8.26993501e-03, 2e-4 * 8.27e-3);
    EXPECT_NEAR(tutte.Voci[0][0].Rapporto, 0.787613, 2e-4 * 0.788);
}
