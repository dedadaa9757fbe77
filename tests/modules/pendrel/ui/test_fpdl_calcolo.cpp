// The floor calculation window: a strip solved from its timer closes the
// window accepted; a refused one keeps it open with the pre-check's reason.
#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>

#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_Calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"

using namespace pendrel;

namespace {

Tpdl_class Lamiera(Tpdl_VincE fine)
{
    Tpdl_class m;
    m.Clear();
    auto s = m.solaio();
    s.TipoSolaioGrufo(2);
    s.AltezzaNervatura(55);
    s.LarghezzaAlleggerimento(15);
    s.LarghezzaModulo2(60);
    s.LarghezzaModulo(60);
    s.SpessoreSoletta(60);
    s.SpessoreLamiera(1);
    s.AreaLamiera(12);
    s.InerziaLamiera(60);
    s.LarghezzaStriscia(1000);
    m.solaio(s);
    m.SetPt(1, 4000, 0);
    m.SetVincE(0, Tpdl_VincE::VE_Cerniera, 200);
    m.SetVincE(1, fine, 200);
    return m;
}

std::string File(const std::string& n)
{
    const auto d = std::filesystem::path(MOVRA_TEST_TMP) / "pdl_calcolo_ui";
    std::filesystem::create_directories(d);
    return (d / n).string();
}

} // namespace

TEST(FpdlCalcolo, CalcoloDalTimer)
{
    auto m = Lamiera(Tpdl_VincE::VE_Cerniera);
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo(File("f1.calc"));
    c2.setNomeFileCalcolo(File("f2.calc"));
    TFpdl_Calcolo w;
    EXPECT_EQ(w.windowTitle(), "Calcolo della struttura in corso..");
    EXPECT_EQ(w.Showmodal(m, &c1, &c2), QDialog::Accepted);
    EXPECT_TRUE(w.Riuscito());
    EXPECT_EQ(w.windowTitle(), "Calcolo della struttura in corso..FASE 2");
    EXPECT_EQ(w.TestoStato(), "Calcolo completato con successo");
}

TEST(FpdlCalcolo, RifiutoResta)
{
    auto m = Lamiera(Tpdl_VincE::VE_Libero);
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo(File("r1.calc"));
    c2.setNomeFileCalcolo(File("r2.calc"));
    TFpdl_Calcolo w;
    QString visto;
    // The window stays open: the test reads it and closes it.
    QTimer::singleShot(2500, &w, [&] {
        visto = w.TestoStato();
        w.reject();
    });
    EXPECT_EQ(w.Showmodal(m, &c1, &c2), QDialog::Rejected);
    EXPECT_FALSE(w.Riuscito());
    EXPECT_EQ(visto, "Controllo pre-calcolo : Struttura labile");
}
