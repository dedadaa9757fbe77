// The regularity window: when it closes by itself, the countdown, "Sospendi"
// and "Annulla", and the labels of the 2018 form.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include "checks/ui/UForm_Controllo_Regolarita.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

// A record in order: every criterion met, frame structure.
TdatiStruCA RecordRegolareFR()
{
    TdatiStruCA r;
    r.Versione = 3;
    r.RegPia.Esito = {true, true, true, true};
    r.RegPia.EsitoGen = true;
    r.RegAlt.Esito = {true, true, true, true};
    r.RegAlt.EsitoGen = true;
    r.StruCA.Tipo = 4;
    r.StruCA.Rapp = {0, 2.1f, 2.05f, 2.2f};
    r.DatiImp.Esito = true;
    r.DatiImp.RisImpX = r.DatiImp.RisImpY = {0, 0.3, 0.3, 0.3};
    r.DatiTeta.Esito = true;
    r.DatiTeta.P = {0, 1, 1, 1};
    r.DatiTeta.TetaX = r.DatiTeta.TetaY = {0, 0.02, 0.01, 0.005};
    r.DatiTeta.dx = r.DatiTeta.dy = r.DatiTeta.Vx = r.DatiTeta.Vy = r.DatiTeta.H = {0, 1, 1, 1};
    r.esito = true;
    return r;
}

struct FixtureRegolarita : ::testing::Test {
    nubrel::TInputMovra m;
    void SetUp() override
    {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Sito.DatiQX.KR = d.Sito.DatiQY.KR = 1.0f;
            d.Sito.DatiQX.Tipologia = 0;
        });
    }
};

} // namespace

TEST_F(FixtureRegolarita, ClosesAtOnceOrCountsDown)
{
    TFormRegolarita f;
    const auto r = RecordRegolareFR();
    EXPECT_EQ(f.ShowModal(false, true, true, true, m, false, r), 0);
    EXPECT_EQ(f.Contenuto().Avvisi, 0);
    EXPECT_EQ(f.Contenuto().TestoTipologia, "Struttura a telaio.\nr²/Ls² min = 2.05 - Impalcato 2");

    // Shown always: the button counts 9 down to 0 and the run goes on.
    QStringList testi;
    QTimer::singleShot(0, &f, [&] {
        for (int i = 0; i < 10 && f.isVisible(); ++i) {
            f.Timer1Timer();
            testi << f.Button1->text();
        }
    });
    EXPECT_EQ(f.ShowModal(false, true, true, true, m, true, r), 1);
    ASSERT_EQ(testi.size(), 10);
    EXPECT_EQ(testi.front(), "C&ontinua (9)");
    EXPECT_EQ(testi.back(), "C&ontinua (0)");
}

TEST_F(FixtureRegolarita, WarningSuspendAndCancel)
{
    // Computed irregular in height while KR declares it regular: a warning,
    // the window stays; "Sospendi" stops the countdown, "Annulla" gives 2.
    auto r = RecordRegolareFR();
    r.RegAlt.Esito[1] = false;
    r.RegAlt.EsitoGen = false;
    TFormRegolarita f;
    bool attivoPrima = false, attivoDopo = true;
    QTimer::singleShot(0, &f, [&] {
        attivoPrima = f.ContoAttivo();
        f.Timer1Timer();
        f.Button3->click();
        attivoDopo = f.ContoAttivo();
        f.Button2->click();
    });
    EXPECT_EQ(f.ShowModal(false, true, true, true, m, false, r), 2);
    EXPECT_TRUE(attivoPrima);
    EXPECT_FALSE(attivoDopo);
    EXPECT_EQ(f.ContaSecondi, 0);
    EXPECT_EQ(f.Button1->text(), "C&ontinua");
    EXPECT_TRUE(f.Contenuto().AvvisoAltezza);
    EXPECT_EQ(f.Contenuto().FraseAltezza, "La costruzione non è regolare in altezza.");
    // The 2018 form: plan a) to c), height d) to g), c) of 2008 gone.
    EXPECT_EQ(f.Contenuto().Etichette[3], "c)");
    EXPECT_EQ(f.Contenuto().Etichette[4], "d)");
    EXPECT_EQ(f.Contenuto().Definizioni[2], "");

    // Type mismatch and second-order warning texts.
    r = RecordRegolareFR();
    r.StruCA.Tipo = 2;
    r.DatiTeta.Code = 1;
    r.DatiTeta.Esito = false;
    r.DatiTeta.TetaX = {0, 0.15, 0.1, 0.05};
    const auto c = ContenutoFinestraRegolarita({}, m, r);
    EXPECT_EQ(c.Avvisi, 2);
    EXPECT_NE(c.TestoTipologia.find("Verificare i dati di input del fattore di strutture."), std::string::npos);
    bool fattore = false;
    for (const auto& x : c.Risultati)
        fattore = fattore || x.Testo.find("del fattore 1.176") != std::string::npos;
    EXPECT_TRUE(fattore);
}
