// The floor drawing viewer: a precast-panel strip opens with its sheet,
// fitted, the check output copied; a floor type the cast-floor sheet does
// not draw opens an empty view that says so; opening twice shows the same
// sheet; one viewer at a time.
#include <gtest/gtest.h>

#include <QApplication>

#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_DxfVD.h"
#include "platform/vantor/DxfModello.h"
#include "platform/vantor/DxfScrittura.h"

using namespace pendrel;

namespace {

Tpdl_class Predalle(uint8_t tipo)
{
    Tpdl_class m;
    m.Clear();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(tipo);
    s.NumModuli(2);
    s.SpessoreLamiera(50);
    s.AltezzaNervatura(160);
    s.SpessoreSoletta(50);
    s.LarghezzaModulo(1200);
    s.LarghezzaAlleggerimento(380);
    s.LarghezzaStriscia(2400);
    s.NumTralicci(3);
    m.solaio(s);
    m.SetPt(1, 4000, 0);
    m.SetVincE(0, Tpdl_VincE::VE_Cerniera, 200);
    m.SetVincE(1, Tpdl_VincE::VE_Cerniera, 200);
    return m;
}

} // namespace

TEST(FpdlDxfVD, FoglioDelSolaioOVistaVuota)
{
    const auto m = Predalle(3);
    quarnet::Tpdl_Dati_Output_ProgTCont out;
    out.ListaL.assign(1, {});
    std::string primo;
    {
        TFPDL_DxFVD w;
        EXPECT_EQ(TFPDL_DxFVD::Attivo(), &w);
        w.Imposta(m, out);
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(w.TestoStato().isEmpty()) << w.TestoStato().toStdString();
        EXPECT_GT(w.Foglio().entita.size(), 50u);
        EXPECT_EQ(w.Zoom(), 1.0);
        primo = vantor::ScriviDxf(w.Foglio());
        w.hide();
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(vantor::ScriviDxf(w.Foglio()), primo);
    }
    EXPECT_EQ(TFPDL_DxFVD::Attivo(), nullptr);

    const auto legno = Predalle(10);
    TFPDL_DxFVD w;
    w.Imposta(legno, out);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.Foglio().entita.empty());
    EXPECT_EQ(w.TestoStato().toStdString(), "Disegno non disponibile per questo tipo di solaio.");

    // Incomplete check data: the view stays empty and says why.
    quarnet::Tpdl_Dati_Output_ProgTCont vuota;
    w.Imposta(m, vuota);
    w.FormShow();
    EXPECT_TRUE(w.Foglio().entita.empty());
    EXPECT_EQ(w.TestoStato().toStdString().rfind("Disegno del solaio non eseguito: Dati di verifica del solaio incompleti", 0),
              0u);
}
