// The foundation plan of pile caps: the outline of each cap and one circle
// per pile, placed as the plinth checks laid the piles out. The example: two
// 30 x 30 columns 600 apart, each on a cap 250 x 100, the first on one pile
// of D 60, the second on two piles of D 50 (tests/drawings/riferimenti/
// carpenterie_regole.py works the positions by hand).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"

namespace carpenterie_pali {

void CreaCapi(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 0;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Carico";
        d.Azioni.Tipi[1] = 1;
    });
    vantor2::TColStrato c;
    c.Nome = "Sabbie";
    c.NumStrati = 1;
    auto& s = c.Strati[1];
    s.Val[vantor2::TStrato::Spessore] = 2500;
    s.Val[vantor2::TStrato::PesoVolume] = 1800;
    s.Val[vantor2::TStrato::PesoVolumeSommerso] = 900;
    s.Val[vantor2::TStrato::AngoloAttrito] = 30;
    s.Val[vantor2::TStrato::ModuloElastico] = 100000;
    s.Val[vantor2::TStrato::ModuloTaglio] = 100;
    s.Val[vantor2::TStrato::OCR] = 1;
    s.Val[vantor2::TStrato::Poisson] = 0.3f;
    const int colonna = m.ColonneStratigrafiche->aggiungiColonna(c);
    const int pali[] = {1, 2};
    const float diametri[] = {60, 50}, carichi[] = {-60000, -90000};
    for (int k = 1; k <= 2; ++k) {
        m.AggiungiFiloFisso(600.0f * (k - 1), 0);
        m.InserisciPilastro(k, 1, tp);
        m.GestioneNodi.setVincoliEsterni(0, k, 63);
        m.GestioneNodi.setCarichi(1, k, 1, 0, 0, carichi[k - 1]);
        vantor2::TTipologiaPlinti t;
        t.Nome = "Plinto su " + std::to_string(pali[k - 1]) + " pali";
        t.NumMatCls = t.NumMatAcc = 1;
        t.Tipo = 1;
        t.B = 250;
        t.L = 100;
        t.H = 90;
        t.NumPali = static_cast<uint8_t>(pali[k - 1]);
        t.DiametroPalo = diametri[k - 1];
        t.LunghezzaPalo = 1200;
        nubrel::TPlinto pl;
        pl.Tipo = m.EditorTipologiePlinti.Aggiungi(t);
        pl.ColonnaStrati = colonna;
        m.ImpostaPlinto(k, 0, pl);
    }
}

TEST(CarpenteriePali, CerchiDeiPaliSottoICapi)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "carpenterie_pali", CreaCapi);
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPlinti, false);

    drawings::carpenterie::TCarpenteria c(e.Modello);
    c.NomeFileTmp = e.Base;
    c.PianoCorrente = 0;
    c.DisegnaPlinti();
    std::vector<std::array<double, 3>> cerchi;
    int contorni = 0;
    for (const auto& q : c.DXFReader1.Disegno().entita) {
        ASSERT_EQ(q.layer, "Plinti");
        if (q.tipo == vantor::DxfTipo::Cerchio)
            cerchi.push_back({q.punti[0].X, q.punti[0].Y, q.raggio});
        else
            ++contorni;
    }
    EXPECT_EQ(contorni, 2);
    std::sort(cerchi.begin(), cerchi.end());
    const double attesi[3][3] = {{0, 0, 30}, {525, 0, 25}, {675, 0, 25}};
    ASSERT_EQ(cerchi.size(), 3u);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(cerchi[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], attesi[i][j], 0.01)
                << i << "," << j;

    // Without the plinth checks' records there are no circles: the piles'
    // layout is the checks'.
    checkdata::ImpostaNomeFileTmp(e.Base + "_altro");
    drawings::carpenterie::TCarpenteria senza(e.Modello);
    senza.NomeFileTmp = e.Base + "_altro";
    senza.DisegnaPlinti();
    for (const auto& q : senza.DXFReader1.Disegno().entita)
        EXPECT_NE(q.tipo, vantor::DxfTipo::Cerchio);
    checkdata::ImpostaNomeFileTmp(e.Base);
}

} // namespace carpenterie_pali
