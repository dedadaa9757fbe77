// A foundation beam under columns in the check run: after the columns are
// checked, the load cases of the beam's end sections carry the forces the
// column above can pass on, min(R, γRd) times those of the analysis (NTC
// 2018 §7.2.5, CD "B": γRd 1.3), R the ratio the column's check stored for
// its foot; the inner sections keep the analysis' forces.
// References: tests/checkdata/riferimenti/amplifica_piede_pilastro.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/frames/UVerificatoriCA.h"
#include "esempio_calcolato.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

// Three fixed lines 500 cm apart: an inverted-tee foundation beam on Winkler
// soil, 30 x 30 columns 300 cm high on every line, a 30 x 50 beam on top,
// vertical loads and a horizontal push at the top.
void CreaFondazioneSottoPilastri(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione f;
    f.Forma = 'F';
    f.Nome = "Trave rovescia";
    f.NumMateriale = f.NumMateriale2 = 1;
    f.Fondazione = true;
    f.D[1] = 40, f.D[2] = 30, f.D[3] = 30;
    f.H[1] = 30, f.H[2] = 50;
    const int tf = m.AggiungiTipologia(f);
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    p.Nome = "T30x50";
    p.D[2] = 50;
    const int tt = m.AggiungiTipologia(p);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 0;
        d.Materiali.WinklerTrasl = 2.0f;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Carichi";
        d.Azioni.Tipi[1] = 1;
        d.Codici.Normativa = vantor::TNormativa::DM2018;
        d.Codici.ClasseDuttilita = 2;
    });
    for (int i = 0; i < 3; ++i)
        m.AggiungiFiloFisso(500.0f * static_cast<float>(i), 0);
    m.InserisciTrave(1, 2, 0, tf);
    m.InserisciTrave(2, 3, 0, tf);
    for (int f2 = 1; f2 <= 3; ++f2) {
        m.InserisciPilastro(f2, 1, tp);
        // Held in plan and against twist: the soil carries it vertically.
        m.GestioneNodi.setVincoliEsterni(0, f2, 1 | 2 | 8 | 32);
    }
    m.InserisciTrave(1, 2, 1, tt);
    m.InserisciTrave(2, 3, 1, tt);
    m.GestioneNodi.setCarichi(1, 1, 1, 1500, 0, -15000);
    m.GestioneNodi.setCarichi(1, 2, 1, 0, 0, -30000);
    m.GestioneNodi.setCarichi(1, 3, 1, 0, 0, -15000);
}

// The foot ratio of each fixed line's column, as its check stored it.
std::map<int, double> RapportiPiedeColonne()
{
    std::map<int, double> r;
    checkdata::TColonna::FileApri(false);
    const auto n = checkdata::TColonna::FileSize();
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t k = 0; k < n; ++k) {
        c->FileRead(k);
        EXPECT_NE(c->EsitoVerifica, checkdata::EV_None) << k;
        EXPECT_EQ(c->PNp, 0);
        r[c->Np] = c->Mat_CA.PreFle(0).Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + 24);
    }
    checkdata::TColonna::FileChiudi();
    return r;
}

std::vector<checkdata::TCampata> CampateFondazione()
{
    std::vector<checkdata::TCampata> v;
    checkdata::TCampata::FileApri(false);
    const auto n = checkdata::TCampata::FileSize();
    for (int64_t k = 0; k < n; ++k) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(k);
        if (c->Forma == u'F')
            v.push_back(*c);
    }
    checkdata::TCampata::FileChiudi();
    return v;
}

esempio_test::TEsempioCalcolato& FondazioneCalcolata()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (!e) {
        e = std::make_unique<esempio_test::TEsempioCalcolato>();
        esempio_test::CalcolaModello(*e, "fond_sotto_pilastri", CreaFondazioneSottoPilastri);
    }
    return *e;
}

} // namespace

TEST(FondazioneSottoPilastro, EstremiAmplificatiDallaSovraresistenzaDelPilastro)
{
    auto& e = FondazioneCalcolata();
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 1;
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerColonne, false);
        ASSERT_EQ(mv.PerFase[TTipoFaseVerifica::FaseVerColonne].Elementi, 3);
    }
    const auto R = RapportiPiedeColonne();
    ASSERT_EQ(R.size(), 3u);
    const auto campate = CampateFondazione();
    ASSERT_EQ(campate.size(), 2u);

    // The loads with the column records, then without them (no check record
    // to read: nothing is raised).
    std::vector<TCasiUltimiColonnaCA> amplificati, originali, passoPGA;
    for (auto c : campate) {
        TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateFond);
        amplificati.push_back(CasiUltimiCampataCA(c, r));
        // A step of the seismic assessment checks the analysis' forces.
        TRisorseVerifica p(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateFond);
        p.PassoPGA = true;
        passoPGA.push_back(CasiUltimiCampataCA(c, p));
    }
    const fs::path colonne = checkdata::NomeFileLavoro(".Colonne");
    fs::rename(colonne, colonne.string() + ".da_parte");
    for (auto c : campate) {
        TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateFond);
        originali.push_back(CasiUltimiCampataCA(c, r));
    }
    checkdata::TColonna::FileChiudi();
    fs::remove(colonne);
    fs::rename(colonne.string() + ".da_parte", colonne);

    // The step takes its combinations one by one: each of them is a case of
    // the analysis' envelope, none raised by the column's overstrength.
    for (std::size_t k = 0; k < campate.size(); ++k) {
        ASSERT_EQ(passoPGA[k].Carichi.size(), originali[k].Carichi.size()) << k;
        for (std::size_t s = 0; s < originali[k].Carichi.size(); ++s) {
            ASSERT_FALSE(passoPGA[k].Carichi[s].empty());
            for (const auto& q : passoPGA[k].Carichi[s]) {
                const bool trovato = std::any_of(
                    originali[k].Carichi[s].begin(), originali[k].Carichi[s].end(), [&](const auto& o) {
                        return o.N == q.N && o.M1 == q.M1 && o.M2 == q.M2 && o.V1 == q.V1 && o.V2 == q.V2 &&
                               o.T == q.T;
                    });
                EXPECT_TRUE(trovato) << k << " " << s;
            }
        }
    }
    bool qualcheMomento = false;
    for (std::size_t k = 0; k < campate.size(); ++k) {
        const auto& c = campate[k];
        const auto& A = amplificati[k].Carichi;
        const auto& O = originali[k].Carichi;
        ASSERT_EQ(A.size(), O.size());
        ASSERT_GE(A.size(), 3u);
        for (std::size_t s = 0; s < A.size(); ++s) {
            double f = 1.0;
            if (s == 0)
                f = std::min(std::max(1.0, R.at(c.Ni)), 1.3);
            else if (s + 1 == A.size())
                f = std::min(std::max(1.0, R.at(c.Nf)), 1.3);
            SCOPED_TRACE("campata " + std::to_string(k) + " sezione " + std::to_string(s));
            ASSERT_EQ(A[s].size(), O[s].size());
            for (std::size_t q = 0; q < A[s].size(); ++q) {
                const auto &a = A[s][q], &o = O[s][q];
                // Whole units: the original rounded, the raised one rounded
                // from the unrounded value.
                const double tol = 0.5 + 0.5 * f + 1e-3;
                EXPECT_EQ(a.N, o.N);
                EXPECT_NEAR(a.M1, f * o.M1, tol);
                EXPECT_NEAR(a.V1, f * o.V1, tol);
                EXPECT_NEAR(a.V2, f * o.V2, tol);
                EXPECT_NEAR(a.T, f * o.T, tol);
                if (f > 1 && std::fabs(o.M1) > 100)
                    qualcheMomento = true;
            }
        }
    }
    // The columns' feet hold far more than the analysis asks of them: γRd
    // bounds the factor, and some end moment was raised by it.
    for (const auto& [filo, r] : R)
        EXPECT_GT(r, 1.3) << filo;
    EXPECT_TRUE(qualcheMomento);
}

// A span whose section the assessment enlarged (its strengthening number
// set) is not checked in service; the others are, as the preferences ask.
TEST(FondazioneSottoPilastro, CampataAllargataSenzaVerificheDiEsercizio)
{
    auto& e = FondazioneCalcolata();
    ASSERT_TRUE(e.Riuscito);
    auto& rara = checkdata::PreferenzeVerifiche().Sle.TraveCA.Rara;
    const auto prima = rara;
    rara.TensioniEse = true;
    rara.Fessurazione = true;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    checkdata::TCampata::FileApri(false);
    const int64_t n = checkdata::TCampata::FileSize();
    int64_t allargata = -1;
    for (int64_t k = 0; k < n && allargata < 0; ++k) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(k);
        if (c->Forma != u'F') {
            c->Mat_CA.V().Set<int32_t>(checkdata::TCampata_Mat_CA::Id_All, 1);
            c->FileWrite(k);
            allargata = k;
        }
    }
    checkdata::TCampata::FileChiudi();
    ASSERT_GE(allargata, 0);
    {
        TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 1;
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerCampateElev, false);
    }
    rara = prima;
    checkdata::TCampata::FileApri(false);
    int altre = 0;
    for (int64_t k = 0; k < n; ++k) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(k);
        if (c->Forma == u'F')
            continue;
        EXPECT_NE(c->EsitoVerifica, checkdata::EV_None) << k;
        if (k == allargata) {
            EXPECT_EQ(c->VerSle, checkdata::TCampataColonnaVerSle{});
        } else {
            EXPECT_TRUE(c->VerSle.Rt && c->VerSle.Rf) << k;
            ++altre;
        }
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_EQ(altre, 1);
}
