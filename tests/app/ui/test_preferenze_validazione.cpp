// The check preferences opened on a project: the general-report page lists,
// storey by storey, the beams and columns the check action can validate by
// hand, so that its "Validazione" sheet offers them to choose.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <memory>

#include "app/results/UValidazioneCalcolo.h"
#include "app/ui/input/UFinestrePreferenzeNeve.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "prefs/UContestoModello.h"
#include "prefs/ui/UFormPreferenzeVerifiche.h"
#include "prefs/ui/UFramePrefVer.h"

TEST(PreferenzeValidazione, ElenchiDiTraviEPilastriDelProgetto)
{
    auto salvate = std::make_unique<prefs::TPreferenzeVerifiche>(checkdata::PreferenzeVerifiche());
    auto vecchi = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    checkdata::ImpostaPreferenzeVerificheDefault(m, false);
    const prefs::TContestoModello c = ContestoPreferenzeVerifiche(m);
    std::vector<int> travi, pilastri;
    std::vector<std::string> tdid, pdid;
    ASSERT_TRUE(app::ElencaTraviValidabili(1, m, travi, tdid));
    ASSERT_TRUE(app::ElencaPilastriValidabili(1, m, pilastri, pdid));
    ASSERT_EQ(c.TraviValidabili.count(1), 1u);
    ASSERT_EQ(c.TraviValidabili.at(1).size(), travi.size());
    EXPECT_EQ(c.TraviValidabili.at(1)[0].Nome, tdid[0]);
    ASSERT_EQ(c.PilastriValidabili.at(1).size(), pilastri.size());
    EXPECT_EQ(c.PilastriValidabili.at(1)[0].FiloI, pilastri[0]);
    {
        bool eseguite = false;
        TFormPreferenzeVerifiche d;
        d.Prepara(c, true, {}, {}, eseguite);
        d.show();
        d.CategoryButtons->setCurrentRow(d.CategoryButtons->count() - 1);
        QApplication::processEvents();
        ASSERT_EQ(d.FrameLoc()->Fogli()->tabText(0), QStringLiteral("Validazione"));
        auto* piani = qobject_cast<QComboBox*>(d.FrameLoc()->Controllo(QStringLiteral("CB_Piano_Trave")));
        auto* elem = qobject_cast<QComboBox*>(d.FrameLoc()->Controllo(QStringLiteral("CB_Elem_Trave")));
        auto* pil = qobject_cast<QComboBox*>(d.FrameLoc()->Controllo(QStringLiteral("CB_Elem_Pilastro")));
        ASSERT_NE(piani, nullptr);
        ASSERT_NE(elem, nullptr);
        ASSERT_NE(pil, nullptr);
        EXPECT_EQ(piani->count(), static_cast<int>(c.TraviValidabili.size()));
        EXPECT_EQ(elem->count(), static_cast<int>(travi.size()));
        EXPECT_EQ(elem->itemText(0).toStdString(), tdid[0]);
        EXPECT_EQ(pil->count(), static_cast<int>(pilastri.size()));
        if (const QByteArray png = qgetenv("MOVRA_PNG_VALIDAZIONE"); !png.isEmpty())
            d.grab().save(QString::fromLocal8Bit(png));
        d.Button2->click();
    }
    vantor::InstallaDialoghi(std::move(vecchi));
    checkdata::PreferenzeVerifiche() = *salvate;
}
