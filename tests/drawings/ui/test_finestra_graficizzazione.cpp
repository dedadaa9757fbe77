// The drawing window on the checked example, offscreen: floors, phases and
// elements chosen as the engineer chooses them, the preview of a test
// phase routine (record and scale checked), the files changing under the
// window, a routine that fails, and the preferences dialog. The beam lines
// expected come from tests/drawings/riferimenti/elenchi_fasi.py, which
// reads ".Travate" itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "drawings/EsempioDisegni.h"
#include "drawings/ui/UAnteprimaDisegno.h"
#include "drawings/ui/UFormPreferenzeGraficizzazione.h"
#include "drawings/ui/UGraficizzazione.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace finestra_prova {

// One beam line as the reference script lists it. chiave counts from 1, while the record number a
// phase routine receives counts from 0, so the tests compare Record with chiave - 1.
struct TTravataRif {
    int chiave, piano, telaio;
};

// Runs the script on the given base path and collects what it prints. If the pipe doesn't open or
// the script prints no usable line the result is empty, so a caller has to assert that it isn't
// before comparing.
std::vector<TTravataRif> TravateRiferimento(const fs::path& base)
{
    // The single quotes keep a path with spaces together as one shell argument.
    const std::string cmd = "/usr/bin/python3 '" + std::string(MOVRA_SOURCE_DIR) +
                            "/tests/drawings/riferimenti/elenchi_fasi.py' '" + base.string() + "'";
    std::vector<TTravataRif> v;
    FILE* f = popen(cmd.c_str(), "r");
    char riga[256];
    while (f && fgets(riga, sizeof riga, f)) {
        TTravataRif t{};
        // Only a line with all three numbers counts. "travata 3 1 2" gives key 3, floor 1, frame
        // 2; any other output of the script is passed over.
        if (std::sscanf(riga, "travata %d %d %d", &t.chiave, &t.piano, &t.telaio) == 3)
            v.push_back(t);
    }
    if (f)
        pclose(f);
    return v;
}

// The window's messages answered as they come, their texts kept: those that
// go through the program's dialogs, and any message box opened directly.
struct TRisponditore {
    // Keeps the scripted behaviour of the base class and also copies each message text into the
    // owner's list, so that both kinds of message end up in the same testi.
    struct TDialoghiRegistrati : vantor::TDialoghiScriptati {
        QStringList* testi = nullptr;
        void Messaggio(const std::string& testo, vantor::TTipoMessaggio tipo) override
        {
            vantor::TDialoghiScriptati::Messaggio(testo, tipo);
            *testi << QString::fromStdString(testo);
        }
    };
    QStringList testi;
    QTimer timer;
    // The dialogs that were installed before. The destructor puts them back while testi still
    // exists, since members are destroyed only after its body has run.
    std::unique_ptr<vantor::Dialoghi> prima;
    ~TRisponditore() { vantor::InstallaDialoghi(std::move(prima)); }
    TRisponditore()
    {
        auto d = std::make_unique<TDialoghiRegistrati>();
        // Set before the object is installed, because Messaggio writes through this pointer
        // without testing it.
        d->testi = &testi;
        prima = vantor::InstallaDialoghi(std::move(d));
        timer.setInterval(20);
        // A message box opened with exec runs its own event loop, in which this timer still fires.
        // Every 20 ms the active modal widget is looked at; a message box has its text stored and
        // is accepted. Without this, such a box would wait for a click that never comes offscreen.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                testi << m->text();
                m->accept();
            }
        });
        timer.start();
    }
};

// The test's phase routine: a beam outline with its key as text.
struct TRoutineFinestra {
    // Requests in the order they were drawn. Tests clear the list before an action and then read
    // its size and its last entry to tell whether that action drew, and which element.
    std::vector<TRichiestaDisegno> ricevute;
    bool fallisci = false;
    TRoutineFinestra()
    {
        // Every phase gets the same routine, so a test can move to any row of the phase list and
        // still find its request here. The lambda holds this, so the object must outlive every
        // window that may draw; the tests close the window in an inner block for that reason.
        for (int f = 0; f < kNumFasiDisegno; ++f)
            RegistraRoutineFase(FaseDaNumero(f), [this](TRichiestaDisegno& r) {
                // Thrown before the request is stored, so ricevute holds only requests that went
                // on to draw.
                if (fallisci)
                    throw vantor::EMovra("Armature della travata non leggibili");
                ricevute.push_back(r);
                r.Attenz("Disegno elemento " + std::to_string(r.Chiave));
                auto& d = *r.Disegno;
                // One box, two lines and one text: the 4 entities that the test expects in both
                // the preview and the drawing.
                d.AddBox(0, 0, 600, 50, "0");
                d.Addlinea(0, 5, 600, 5, "TRA_DIRITTI_INF");
                d.Addlinea(0, 45, 600, 45, "TRA_DIRITTI_SUP");
                d.AddTesto(300, 70, "Elemento " + std::to_string(r.Chiave), "CC", 10, 10, 0, "0");
            });
    }
    ~TRoutineFinestra()
    {
        // An empty function replaces the lambda, which would otherwise keep pointing to a
        // destroyed object.
        for (int f = 0; f < kNumFasiDisegno; ++f)
            RegistraRoutineFase(FaseDaNumero(f), {});
    }
};

std::string T(const QString& s) { return s.toStdString(); }

// Walks the window through floor, phase and element, with the script's beam lines as the expected
// order, and then through the keys and the two ends of the list.
TEST(FinestraGraficizzazione, PianoFaseElementoESuccessivo)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const auto travate = TravateRiferimento(e.Base);
    ASSERT_FALSE(travate.empty());
    auto& pref = checkdata::PreferenzeGraficizzazione();
    const auto prefPrima = pref;
    // A value set by the test itself, so that the 75 found later in the request's Scala shows that
    // the scale comes from this preference.
    pref.Telai_Scala = 75;
    TRoutineFinestra routine;
    TRisponditore risposte;
    {
        TFormGraficizzazione f;
        f.Prepara(e.Modello, VisDisegni, nullptr, e.Base);
        f.show();
        EXPECT_TRUE(f.ListeAggiornate);
        const int np = e.Modello.DatiGenModello.StrutturaDatiGenerali.NumPiani;
        // The combo has "Tutti i piani" at 0 and then the floors from index 0 to np, which makes
        // np + 2 entries. Floor index is therefore combo index minus 1: entry 2 is floor 1.
        ASSERT_EQ(f.CB_Piano->count(), np + 2);
        EXPECT_EQ(T(f.CB_Piano->itemText(0)), "Tutti i piani");
        EXPECT_EQ(T(f.CB_Piano->itemText(2)), e.Modello.DatiGenModello.getNomePiano(1));
        EXPECT_EQ(T(f.Button3->text()), "Genera Tavole per Dxf e/o Stampa");
        EXPECT_EQ(T(f.Button8->text()), "Chiudi");
        EXPECT_EQ(T(f.Button1->text()), "Preferenze");
        EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" - Graficizzazione")));
        ASSERT_GT(f.ListBox1->count(), 0);
        EXPECT_EQ(T(f.ListBox1->item(0)->text()), "Telai");

        // Floor 2 of the combo (floor index 1), phase "Telai", element 1.
        f.CB_Piano->setCurrentIndex(2);
        std::vector<TTravataRif> delPiano;
        for (const auto& t : travate)
            if (t.piano == 1)
                delPiano.push_back(t);
        // Two are needed, because the test steps from the first beam line of the floor to the
        // second and back.
        ASSERT_GE(delPiano.size(), 2u);
        ASSERT_EQ(T(f.ListBox1->item(0)->text()), "Telai");
        // Drops what preparing the window or changing floor may have drawn, so that the size of 1
        // checked below counts the click alone.
        routine.ricevute.clear();
        // The signal is emitted by hand: selecting a row from code doesn't emit itemClicked.
        emit f.ListBox1->itemClicked(f.ListBox1->item(0));
        ASSERT_EQ(f.CB_Elem_Corr->count(), static_cast<int>(delPiano.size()));
        // Key 3 on floor 1, frame 2 reads "3) Imp.1 Tel.2".
        auto didascalia = [](const TTravataRif& t) {
            return std::to_string(t.chiave) + ") Imp." + std::to_string(t.piano) + " Tel." + std::to_string(t.telaio);
        };
        EXPECT_EQ(T(f.CB_Elem_Corr->currentText()), didascalia(delPiano[0]));
        ASSERT_EQ(routine.ricevute.size(), 1u);
        EXPECT_EQ(routine.ricevute.back().Record, delPiano[0].chiave - 1);
        EXPECT_EQ(routine.ricevute.back().Scala, 75);
        EXPECT_EQ(routine.ricevute.back().Travata->NumTel, delPiano[0].telaio);
        EXPECT_EQ(T(f.StatusBar1->currentMessage()), "Disegno elemento " + std::to_string(delPiano[0].chiave));
        EXPECT_EQ(f.Anteprima->NumeroElementi(), 4);
        // The drawing is held by one of two viewers. When the first accessor gives null, the
        // second is the one in use.
        const auto& disegno = f.DisegnoGr() ? f.DisegnoGr()->Disegno() : f.DisegnoVd()->Disegno();
        EXPECT_EQ(disegno.entita.size(), 4u);

        // Next.
        f.SpeedButton2->click();
        EXPECT_EQ(T(f.CB_Elem_Corr->currentText()), didascalia(delPiano[1]));
        ASSERT_EQ(routine.ricevute.size(), 2u);
        EXPECT_EQ(routine.ricevute.back().Record, delPiano[1].chiave - 1);
        EXPECT_EQ(T(f.StatusBar1->currentMessage()), "Disegno elemento " + std::to_string(delPiano[1].chiave));
        // "O" goes back, "C" draws again.
        QKeyEvent o(QEvent::KeyPress, Qt::Key_O, Qt::NoModifier, QStringLiteral("o"));
        QApplication::sendEvent(&f, &o);
        EXPECT_EQ(routine.ricevute.back().Record, delPiano[0].chiave - 1);
        // Previous on the first element of the first phase changes nothing.
        const auto n = routine.ricevute.size();
        f.SpeedButton1->click();
        EXPECT_EQ(routine.ricevute.size(), n);
        EXPECT_EQ(T(f.CB_Elem_Corr->currentText()), didascalia(delPiano[0]));

        // Typing in the phase list picks no phase ("T" would pick
        // "TABELLA PILASTRI"); "P" there is still the next element.
        QKeyEvent t(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
        QApplication::sendEvent(f.ListBox1, &t);
        EXPECT_EQ(f.ListBox1->currentRow(), 0);
        EXPECT_EQ(f.FaseCorrente(), Fase_Travata);
        // The last element of the last phase: "P" changes nothing.
        f.ListBox1->setCurrentRow(f.ListBox1->count() - 1);
        emit f.ListBox1->itemClicked(f.ListBox1->currentItem());
        f.CB_Elem_Corr->setCurrentIndex(f.CB_Elem_Corr->count() - 1);
        // The handler is called directly, so the last element is the latest request before its key
        // and the count are stored for the comparison after "P".
        f.CB_Elem_CorrChange();
        const auto ultima = routine.ricevute.back().Chiave;
        const auto quante = routine.ricevute.size();
        QKeyEvent p(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
        QApplication::sendEvent(&f, &p);
        EXPECT_EQ(routine.ricevute.size(), quante);
        EXPECT_EQ(routine.ricevute.back().Chiave, ultima);
        EXPECT_EQ(f.ElemCorr, f.CB_Elem_Corr->count() - 1);
        f.ListBox1->setCurrentRow(0);
        emit f.ListBox1->itemClicked(f.ListBox1->item(0));

        // Look at the window as the engineer does.
        f.resize(1100, 700);
        f.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "finestra_graficizzazione.png").string()));
        f.Button8->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    // Read after the window is destroyed, so a message raised while closing would be caught too.
    EXPECT_TRUE(risposte.testi.isEmpty()) << T(risposte.testi.join('\n'));
    // Closing leaves the preferences as they were given and the routines
    // in place.
    EXPECT_EQ(pref.Telai_Scala, 75);
    EXPECT_EQ(pref.AmmorsamentiMonconi, prefPrima.AmmorsamentiMonconi);
    EXPECT_TRUE(RoutineFaseRegistrata(Fase_Travata));
    pref = prefPrima;
}

// Works on its own copy of the example's folder, because it deletes a file that the other tests
// also read.
TEST(FinestraGraficizzazione, FileCambiatiERoutineCheFallisce)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "finestra_file_cambiati";
    // Leftovers of an earlier run go first: the recursive copy has no overwrite option and fails
    // on a file that already exists.
    fs::remove_all(dir);
    fs::copy(e.Base.parent_path(), dir, fs::copy_options::recursive);
    const fs::path base = dir / e.Base.filename();
    TRoutineFinestra routine;
    TRisponditore risposte;
    {
        TFormGraficizzazione f;
        f.Prepara(e.Modello, VisDisegni, nullptr, base);
        ASSERT_GT(f.CB_Elem_Corr->count(), 0);
        // The span file the check run wrote is gone: the drawing is refused
        // as lost records, never made from what is left.
        fs::remove(base.string() + ".Campate");
        routine.ricevute.clear();
        QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
        QApplication::sendEvent(&f, &c);
        // The refusal comes before the phase routine is called, so no request is recorded.
        EXPECT_TRUE(routine.ricevute.empty());
        ASSERT_EQ(risposte.testi.size(), 1);
        const QString mancanti = QStringLiteral("Risultati delle verifiche delle travi mancanti: eseguire di nuovo le verifiche.");
        EXPECT_TRUE(risposte.testi[0].contains(mancanti)) << T(risposte.testi[0]);
        EXPECT_TRUE(f.StatusBar1->currentMessage().contains(mancanti));
        // The lists were read again: the beam lines are still there.
        EXPECT_GT(f.CB_Elem_Corr->count(), 0);
        // The running state has to end on the refused path as well; it is checked again after the
        // routine that throws.
        EXPECT_FALSE(f.Dispatcher().GenerazioneDisegnoInEsecuzione());

        // A routine that throws: its text in the status bar and a box, the
        // preview empty, the window usable.
        risposte.testi.clear();
        // With the span file back, the next failure can come only from the routine and not from
        // lost records.
        fs::copy_file(e.Base.string() + ".Campate", base.string() + ".Campate");
        routine.fallisci = true;
        f.DisegnaElementoCorrente(false);
        ASSERT_FALSE(risposte.testi.isEmpty());
        EXPECT_TRUE(risposte.testi.back().contains(QStringLiteral("Armature della travata non leggibili")));
        EXPECT_TRUE(f.StatusBar1->currentMessage().contains(QStringLiteral("Armature della travata non leggibili")));
        EXPECT_EQ(f.Anteprima->NumeroElementi(), 0);
        EXPECT_FALSE(f.Dispatcher().GenerazioneDisegnoInEsecuzione());
        routine.fallisci = false;
        // Another phase drawn by the same window shows that the exception left nothing blocked.
        f.ListBox1->setCurrentRow(1);
        emit f.ListBox1->itemClicked(f.ListBox1->item(1));
        EXPECT_GT(f.Anteprima->NumeroElementi(), 0);
    }
    // Makes the shared example the working file name again, after a window that ran on the copy.
    checkdata::ImpostaNomeFileTmp(e.Base);
}

// A preparation that fails at show time: the error is shown and the lists
// are marked as not up to date.
TEST(FinestraGraficizzazione, PreparazioneNonRiuscita)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "finestra_preparazione";
    fs::remove_all(dir);
    fs::copy(e.Base.parent_path(), dir, fs::copy_options::recursive);
    const fs::path base = dir / e.Base.filename();
    // The spans' file cut short: the preparation refuses it.
    nubrel::TInputMovra altro;
    bool conv = false;
    int esito = -1;
    altro.ApriFile(base, false, conv, esito);
    // Changed on a model opened from the copy, since e.Modello is shared with the other tests.
    altro.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) { g.Stati.StatoGraficizzazione = 0; });
    // Cut only after the model has been opened. The file still exists, unlike in the previous
    // test, but holds just its first 100 bytes.
    fs::resize_file(base.string() + ".Campate", 100);
    TRoutineFinestra routine;
    TRisponditore risposte;
    {
        TFormGraficizzazione f;
        f.Prepara(altro, VisDisegni, nullptr, base);
        EXPECT_FALSE(f.ListeAggiornate);
        // isHidden rather than isVisible: the window is never shown here, and a child of an
        // unshown window is not visible even when it is not hidden.
        EXPECT_FALSE(f.LabelStato->isHidden());
        ASSERT_FALSE(risposte.testi.isEmpty());
        EXPECT_TRUE(risposte.testi[0].startsWith(QStringLiteral("Preparazione dei dati di disegno non riuscita")))
            << T(risposte.testi[0]);
    }
    checkdata::ImpostaNomeFileTmp(e.Base);
}

// The blocks share p, so each dialog starts from what the earlier ones accepted. accept writes
// into p and reject doesn't; FlagModifiche is narrower than "p changed".
TEST(PreferenzeGraficizzazioneDialogo, ConfermaAnnullaEMinimi)
{
    checkdata::TPreferenzeGraficizzazione p;
    p.AmmorsamentiMonconi = true;
    p.BalconiAgganciatiATrave = true;
    p.ArmaturaConsolidamentoTravi = 0;
    {
        TFormPreferenzeGraficizzazione d(p);
        EXPECT_EQ(T(d.windowTitle()), "Preferenze Graficizzazione");
        d.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "preferenze_graficizzazione.png").string()));
        d.accept();
        EXPECT_FALSE(d.FlagModifiche);
    }
    {
        TFormPreferenzeGraficizzazione d(p);
        // All three values lie below their minimum: 3 becomes 5, 0 becomes 0.1 and 4 becomes 10.
        d.EditEx1->setValue(3);
        d.EditEx3->setValue(0);
        d.EditEx2->setValue(4);
        d.accept();
        EXPECT_EQ(p.LungAmmorsamentoMonconi, 5);
        EXPECT_FLOAT_EQ(p.FattIngrSezTelai, 0.1f);
        EXPECT_EQ(p.AmmorsAncIntermPil, 10);
        // Another length of the stub legs lays other bars.
        EXPECT_TRUE(d.FlagModifiche);
    }
    {
        TFormPreferenzeGraficizzazione d(p);
        // Both settings change in p, yet the flag stays false: a change of this kind is stored
        // without being reported as a modification.
        d.RadioSolaio->setChecked(true);
        d.CheckBox6->setChecked(!p.VisCodiceSezione);
        d.accept();
        EXPECT_FALSE(p.BalconiAgganciatiATrave);
        EXPECT_FALSE(d.FlagModifiche);
    }
    {
        TFormPreferenzeGraficizzazione d(p);
        d.CheckBox4->setChecked(false);
        EXPECT_FALSE(d.EditEx1->isEnabled());
        d.CheckBox4->setChecked(true);
        EXPECT_TRUE(d.EditEx1->isEnabled());
        d.CheckBox4->setChecked(false);
        // The field is disabled at this point, but its value is still taken on accept: 40 is
        // stored with the stub legs switched off.
        d.EditEx1->setValue(40);
        d.accept();
        EXPECT_TRUE(d.FlagModifiche);
        EXPECT_FALSE(p.AmmorsamentiMonconi);
        EXPECT_EQ(p.LungAmmorsamentoMonconi, 40);
    }
    {
        TFormPreferenzeGraficizzazione d(p);
        // The choice goes from 0, set at the top, to 2, and this one does raise the flag.
        d.RadioButton3->setChecked(true);
        d.accept();
        EXPECT_TRUE(d.FlagModifiche);
        EXPECT_EQ(p.ArmaturaConsolidamentoTravi, 2);
    }
    {
        const auto prima = p;
        TFormPreferenzeGraficizzazione d(p);
        // Negating the present value makes it a real change whatever the default is, so the reject
        // below has something to discard.
        d.CheckBox1->setChecked(!p.SeparaFerriRichiamoPil);
        d.EditEx7->setValue(600);
        d.reject();
        EXPECT_FALSE(d.FlagModifiche);
        EXPECT_EQ(p.SeparaFerriRichiamoPil, prima.SeparaFerriRichiamoPil);
        EXPECT_EQ(p.LungCommercialeBarre, prima.LungCommercialeBarre);
    }
}

} // namespace finestra_prova
