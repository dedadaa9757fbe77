// The check window as a user meets it: the run starts on its first tick and
// reaches the final message, the gauge turns red after a failure,
// "Sospendi" stops after the elements in hand, the window cannot be closed
// during a run, stale results stop the run before it writes, and the log
// saves as rich text with its colours and bold titles; a double click on
// a failed element in the log opens its results.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/ui/UFormDock.h"
#include "checks/ui/UFormVerifiche.h"
#include "checks/ui/UFormVerificheGiornaleDiBordo.h"
#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "checks/ui/UFrameVis3D.h"
#include "platform/vantor/Flussi.h"
#include "support/disco_pieno.h"

namespace fs = std::filesystem;
using checks::TTipoFaseVerifica;

namespace {

esempio_test::TEsempioCalcolato& EsempioFormVer()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (!e) {
        e = esempio_test::EsempioCondiviso("form_verifiche");
        checkdata::ImpostaNomeFileTmp(e->Base);
        checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    }
    return *e;
}

std::string CopiaFormVer(const std::string& nome)
{
    auto& e = EsempioFormVer();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(fs::path(e.Base).parent_path()))
        fs::copy_file(f.path(), dir / f.path().filename());
    return (dir / "Archivio").string();
}

// Every family passes but the spans whose nodes add up to a multiple of 3.
void SostitutiFormVer(checks::TRegistroVerificatori& r)
{
    r.RegistraCampata(checkdata::MatCA, [](checkdata::TCampata& c, checks::TRisorseVerifica&) {
        const bool ok = (c.Ni + c.Nf) % 3 != 0;
        if (!ok)
            c.Mat_CA.PreFle(0).SetB(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 1, 30);
        return ok;
    });
    r.RegistraColonna(checks::TTipoColonnaVerifica::CA, [](checkdata::TColonna&, checks::TRisorseVerifica&) {
        return true;
    });
    r.RegistraNodo(TTipoFaseVerifica::FaseVerNodiStru, [](checkdata::TNodoStru&, checks::TRisorseVerifica&) {
        return true;
    });
    for (auto f : {checks::TFamigliaVerifica::Solai, checks::TFamigliaVerifica::Platee,
                   checks::TFamigliaVerifica::Balconi, checks::TFamigliaVerifica::Plinti})
        r.RegistraRecord(f, [](std::vector<uint8_t>&, checks::TRisorseVerifica&) { return true; });
}

QString UltimaRigaFormVer(const TFormVerifiche& f)
{
    return f.FormGiornale()->RichEdit1->document()->lastBlock().text();
}

} // namespace

TEST(FormVerifiche, DalPrimoTickAlMessaggioFinaleConGaugeRossoDopoUnFallimento)
{
    auto& e = EsempioFormVer();
    ASSERT_TRUE(e.Riuscito);
    const std::string base = CopiaFormVer("form_verifiche_intera");
    TFormVerifiche f(nullptr, e.Modello, base, base + ".calcolazione");
    SostitutiFormVer(f.Motore().Verificatori);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Verifica Travi"));
    EXPECT_EQ(f.Button5->text(), QStringLiteral("Chiudi"));
    // After a failed span the gauge stays red for the rest of its phase.
    bool rossoDopoFallimento = false, fallita = false, titoloFase = false;
    // A host's hook of its own: the window's view is coloured all the same.
    int spanFallita = -1, spanSuperata = -1;
    f.Motore().DopoElemento = [&](TTipoFaseVerifica fase, int indice, const checks::TRisultatoElemento& r) {
        if (fase != TTipoFaseVerifica::FaseVerCampateElev)
            return;
        titoloFase = titoloFase || f.windowTitle().startsWith(QStringLiteral("Verifica Travi di Elevazione - [Normativa: "));
        if (r.Esito == checks::TEsitoElemento::Fallito) {
            fallita = true;
            spanFallita = indice;
        } else {
            if (r.Esito == checks::TEsitoElemento::Superato)
                spanSuperata = indice;
            if (fallita)
                rossoDopoFallimento = f.Gauge1->property("rosso").toBool();
        }
    };
    f.show();
    QTRY_VERIFY_WITH_TIMEOUT(f.PrimaEsecuzioneAutomaticaEseguita && f.Button2->text() == QStringLiteral("Riavvia"),
                             60000);
    EXPECT_TRUE(fallita);
    EXPECT_TRUE(rossoDopoFallimento);
    EXPECT_TRUE(titoloFase);
    ASSERT_GE(spanFallita, 0);
    ASSERT_GE(spanSuperata, 0);
    EXPECT_EQ(f.FrameVis3D1->Stato.EsitoVerificaElemento(checks::TEVR_Travi, spanFallita + 1), checkdata::EV_KO);
    EXPECT_EQ(f.FrameVis3D1->Stato.EsitoVerificaElemento(checks::TEVR_Travi, spanSuperata + 1), checkdata::EV_OK);
    // A completed run cannot be restarted; only "Chiudi" remains.
    EXPECT_FALSE(f.Button2->isVisible());
    EXPECT_EQ(UltimaRigaFormVer(f), QStringLiteral("VERIFICHE COMPLETATE CON ESITO NEGATIVO"));
    const QTextCharFormat cf = f.FormGiornale()->RichEdit1->document()->lastBlock().begin().fragment().charFormat();
    EXPECT_EQ(cf.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(cf.fontWeight(), QFont::Bold);
    // The phase table: the elevation beams with their failures; the infills
    // have no records in this building.
    const int nFalliti = f.Motore().PerFase.at(TTipoFaseVerifica::FaseVerCampateElev).Falliti;
    EXPECT_GT(nFalliti, 0);
    EXPECT_EQ(f.TabellaFasi->item(0, 0)->text(), QStringLiteral("Travi di elevazione"));
    EXPECT_EQ(f.TabellaFasi->item(0, 4)->text(), QString::number(nFalliti));
    EXPECT_EQ(f.TabellaFasi->item(0, 0)->foreground().color(), QColor(255, 0, 0));
    // A double click on a failed span's message opens that span's results:
    // the line knows its element (family and record number), the same the
    // engine's log holds for its title.
    QWidget* trave = nullptr;
    {
        const auto& righe = f.Motore().Giornale->Righe();
        std::size_t k = 0;
        while (k < righe.size() && !(righe[k].Titolo && righe[k].Famiglia >= 0))
            ++k;
        ASSERT_LT(k + 1, righe.size());
        EXPECT_EQ(righe[k].Famiglia, static_cast<int>(checks::TFamigliaVerifica::Campate));
        EXPECT_EQ(righe[k + 1].Indice, righe[k].Indice);
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(righe[k].Indice);
        checkdata::TCampata::FileChiudi();
        EXPECT_EQ((c->Ni + c->Nf) % 3, 0); // one of the spans made to fail
        int famiglia = -1;
        int64_t indice = -1;
        auto* log = f.FormGiornale();
        // The window's own handler docks the span's results in the results
        // frame, a window of the check window's own.
        log->ApriElemento(static_cast<int>(checks::TFamigliaVerifica::Campate), righe[k].Indice);
        ASSERT_EQ(f.DockRisultati->PanelDock->count(), 1);
        trave = f.DockRisultati->PanelDock->widget(0);
        EXPECT_TRUE(trave->isVisible());
        EXPECT_TRUE(f.DockRisultati->isVisible());
        EXPECT_EQ(f.DockRisultati->parentWidget(), &f);
        log->ApriElemento = [&](int fa, int64_t in) { famiglia = fa, indice = in; };
        const QTextBlock b = log->RichEdit1->document()->findBlockByNumber(static_cast<int>(k + 1));
        QTextCursor cur(b);
        log->RichEdit1->setTextCursor(cur);
        log->RichEdit1->ensureCursorVisible();
        const QPoint pos = log->RichEdit1->cursorRect(cur).center() + QPoint(4, 0);
        // Sent straight to the viewport: QTest's own mouse state would carry
        // over into the windows of later tests.
        QMouseEvent dc(QEvent::MouseButtonDblClick, QPointF(pos), log->RichEdit1->viewport()->mapToGlobal(QPointF(pos)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(log->RichEdit1->viewport(), &dc);
        EXPECT_EQ(famiglia, static_cast<int>(checks::TFamigliaVerifica::Campate));
        EXPECT_EQ(indice, righe[k].Indice);
        // The closing message speaks of no element.
        EXPECT_EQ(log->ElementoRiga(log->RichEdit1->document()->blockCount() - 1).first, -1);
    }
    // The log saved as rich text keeps colours and bold titles: read back
    // by an independent reader (unrtf).
    const std::string rtf = base + "_giornale.rtf";
    f.FormGiornale()->SalvaRtf(rtf);
    const std::string html = base + "_giornale.html";
    ASSERT_EQ(std::system(("unrtf --html '" + rtf + "' > '" + html + "' 2>/dev/null").c_str()), 0);
    const auto b = vantor::CaricaFile(html);
    const std::string s(b.begin(), b.end());
    EXPECT_NE(s.find("<b><font color=\"#ff0000\">VERIFICHE COMPLETATE CON ESITO NEGATIVO</font></b>"),
              std::string::npos);
    EXPECT_NE(s.find("La verifica di resistenza agli S.L.U. ha avuto esito negativo."), std::string::npos);
    f.Button5->click();
    EXPECT_FALSE(f.isVisible());
    // The results go with the check window: out of its frame, put away.
    EXPECT_EQ(f.DockRisultati->PanelDock->count(), 0);
    EXPECT_FALSE(f.DockRisultati->isVisible());
    ASSERT_NE(trave, nullptr);
    EXPECT_FALSE(trave->isVisible());
    EXPECT_EQ(trave->parentWidget(), nullptr);
    EXPECT_EQ(f.result(), 1);
}

TEST(FormVerifiche, SospendiNellaTerzaFaseEChiusuraRifiutataDuranteLaCorsa)
{
    auto& e = EsempioFormVer();
    ASSERT_TRUE(e.Riuscito);
    const std::string base = CopiaFormVer("form_verifiche_sospesa");
    TFormVerifiche f(nullptr, e.Modello, base, base + ".calcolazione");
    SostitutiFormVer(f.Motore().Verificatori);
    bool visibileDopoClose = false;
    int colonne = 0;
    f.Motore().DopoElemento = [&](TTipoFaseVerifica fase, int, const checks::TRisultatoElemento&) {
        if (fase != TTipoFaseVerifica::FaseVerColonne)
            return;
        if (++colonne == 1) {
            // The window's own close is refused during a run.
            f.close();
            visibileDopoClose = f.isVisible();
            EXPECT_EQ(f.Button2->text(), QStringLiteral("Sospendi"));
            f.Button2->click();
        }
    };
    f.Motore().NumThread = 1;
    f.show();
    QTRY_VERIFY_WITH_TIMEOUT(f.PrimaEsecuzioneAutomaticaEseguita && f.Button2->text() == QStringLiteral("Riavvia"),
                             60000);
    EXPECT_TRUE(visibileDopoClose);
    EXPECT_EQ(colonne, 1);
    EXPECT_EQ(UltimaRigaFormVer(f), QStringLiteral("VERIFICHE INTERROTTE!"));
    EXPECT_TRUE(f.Button2->isVisible());
    EXPECT_EQ(f.Motore().PerFase.count(TTipoFaseVerifica::FaseVerCampateFond), 0u);
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), 2);
}

TEST(FormVerifiche, RisultatiNonAggiornatiNessunaScritturaEMessaggioCheNominaIlFile)
{
    auto& e = EsempioFormVer();
    ASSERT_TRUE(e.Riuscito);
    const std::string base = CopiaFormVer("form_verifiche_vecchi");
    auto& stati = e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati;
    const uint8_t stato = stati.StatoCalcolo;
    stati.StatoCalcolo = 0;   // as the model leaves it after a change
    std::map<std::string, std::vector<uint8_t>> prima;
    for (const auto& x : fs::directory_iterator(fs::path(base).parent_path()))
        prima[x.path().filename().string()] = vantor::CaricaFile(x.path());
    TFormVerifiche f(nullptr, e.Modello, base, base + ".calcolazione");
    SostitutiFormVer(f.Motore().Verificatori);
    f.show();
    QTRY_VERIFY_WITH_TIMEOUT(f.PrimaEsecuzioneAutomaticaEseguita && f.Button2->text() == QStringLiteral("Riavvia"),
                             30000);
    stati.StatoCalcolo = stato;
    EXPECT_NE(f.ErroreAvvio().find("\"Archivio.calcolazione\""), std::string::npos) << f.ErroreAvvio();
    EXPECT_TRUE(f.FormGiornale()->RichEdit1->toPlainText().contains(QStringLiteral("Archivio.calcolazione")));
    EXPECT_EQ(UltimaRigaFormVer(f), QStringLiteral("VERIFICHE INTERROTTE!"));
    std::map<std::string, std::vector<uint8_t>> dopo;
    for (const auto& x : fs::directory_iterator(fs::path(base).parent_path()))
        dopo[x.path().filename().string()] = vantor::CaricaFile(x.path());
    EXPECT_EQ(prima, dopo);
    f.close();
    EXPECT_EQ(f.result(), 2);
}

// The caption names the phase in hand and never a phase the building does
// not have: this one has no infills, vaults or arches; once the run is over
// the caption is that of the checks as a whole.
TEST(FormVerifiche, TitoloSoloDelleFasiConElementiEDelleVerificheAllaFine)
{
    auto& e = EsempioFormVer();
    ASSERT_TRUE(e.Riuscito);
    const std::string base = CopiaFormVer("form_verifiche_titolo");
    for (const char* s : {".Tamponamenti", ".volte", ".archi"})
        ASSERT_TRUE(!fs::exists(base + s) || fs::file_size(base + s) == 0) << s;
    TFormVerifiche f(nullptr, e.Modello, base, base + ".calcolazione");
    SostitutiFormVer(f.Motore().Verificatori);
    std::vector<QString> titoli;
    auto titolo = f.Motore().Vista.Titolo;
    f.Motore().Vista.Titolo = [&](const std::string& t) {
        titolo(t);
        titoli.push_back(f.windowTitle());
    };
    f.show();
    QTRY_VERIFY_WITH_TIMEOUT(f.PrimaEsecuzioneAutomaticaEseguita && f.Button2->text() == QStringLiteral("Riavvia"),
                             60000);
    ASSERT_FALSE(titoli.empty());
    for (const auto& t : titoli) {
        EXPECT_FALSE(t.startsWith(QStringLiteral("Verifica Archi"))) << t.toStdString();
        EXPECT_FALSE(t.startsWith(QStringLiteral("Verifica Volte"))) << t.toStdString();
        EXPECT_FALSE(t.startsWith(QStringLiteral("Verifica Tamponamenti"))) << t.toStdString();
    }
    EXPECT_TRUE(titoli.front().startsWith(QStringLiteral("Verifica Travi di Elevazione - [Normativa: ")))
        << titoli.front().toStdString();
    const QString suffisso = QString::fromStdString(checks::SuffissoDidascaliaVerifiche(e.Modello));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Verifiche") + suffisso);
    f.close();
}

// The element in hand: the first of each phase shown as it comes, then at
// most one within the window's interval; an element not shown leaves the
// gauge and the label as they were. Every element is still checked and
// counted.
TEST(FormVerifiche, ElementoInManoIlPrimoDiOgniFasePoiUnoPerIntervallo)
{
    auto& e = EsempioFormVer();
    ASSERT_TRUE(e.Riuscito);
    const std::string base = CopiaFormVer("form_verifiche_elemento_in_mano");
    TFormVerifiche f(nullptr, e.Modello, base, base + ".calcolazione");
    SostitutiFormVer(f.Motore().Verificatori);
    struct TMostrato {
        int Fase;
        bool Primo, Mostrato;
        double Ms;
    };
    std::vector<TMostrato> elementi;
    int fase = -1;
    bool primo = false;
    QElapsedTimer orologio;
    orologio.start();
    auto inizio = f.Motore().Vista.InizioFase;
    f.Motore().Vista.InizioFase = [&](TTipoFaseVerifica x, int n) {
        inizio(x, n);
        fase = static_cast<int>(x);
        primo = true;
    };
    auto elemento = f.Motore().Vista.Elemento;
    f.Motore().Vista.Elemento = [&](int n, const std::string& riga) {
        const int prima = f.Gauge1->value();
        const QString testoPrima = f.StaticText1->text();
        // Taken before the window's own clock is read.
        const double ms = static_cast<double>(orologio.nsecsElapsed()) / 1e6;
        elemento(n, riga);
        const bool mostrato = f.Gauge1->value() == n && f.StaticText1->text() == QString::fromStdString(riga);
        if (!mostrato) {
            // Not shown: the gauge and the label as they were.
            EXPECT_EQ(f.Gauge1->value(), prima) << n;
            EXPECT_EQ(f.StaticText1->text(), testoPrima) << n;
        }
        elementi.push_back({fase, primo, mostrato, ms});
        primo = false;
    };
    f.show();
    QTRY_VERIFY_WITH_TIMEOUT(f.PrimaEsecuzioneAutomaticaEseguita && f.Button2->text() == QStringLiteral("Riavvia"),
                             60000);
    ASSERT_FALSE(elementi.empty());
    int nonMostrati = 0, fasi = 0;
    double ultimo = -1e9;
    for (const auto& x : elementi) {
        if (x.Primo) {
            ++fasi;
            EXPECT_TRUE(x.Mostrato) << "fase " << x.Fase;
        } else if (x.Mostrato) {
            EXPECT_GE(x.Ms - ultimo, TFormVerifiche::IntervalloElementoMs - 1.0) << "fase " << x.Fase;
        }
        if (x.Mostrato)
            ultimo = x.Ms;
        nonMostrati += x.Mostrato ? 0 : 1;
    }
    EXPECT_GE(fasi, 2);
    // The substitute checks take far less than the interval each.
    EXPECT_GT(nonMostrati, 0);
    EXPECT_EQ(f.Motore().PerFase.at(TTipoFaseVerifica::FaseVerCampateElev).Elementi,
              f.Motore().PerFase.at(TTipoFaseVerifica::FaseVerCampateElev).Verificati);
    EXPECT_EQ(UltimaRigaFormVer(f), QStringLiteral("VERIFICHE COMPLETATE CON ESITO NEGATIVO"));
    f.close();
}

// A disk that fills in the columns' phase: the log keeps what the run said
// before, then the cause naming the project's archive; the last line is the
// final message with the cause; the table counts the columns written.
TEST(FormVerifiche, DiscoPienoNelLogConLaCausaEConteggiDeiPilastriScritti)
{
    auto& e = EsempioFormVer();
    ASSERT_TRUE(e.Riuscito);
    const std::string base = CopiaFormVer("form_verifiche_disco_pieno");
    const std::string cartella = fs::path(base).parent_path().string();
    TFormVerifiche f(nullptr, e.Modello, base, base + ".calcolazione");
    SostitutiFormVer(f.Motore().Verificatori);
    f.Motore().NomeArchivio = "Telaio.mvq";
    f.Motore().NumThread = 1;
    std::unique_ptr<disco_pieno::TDiscoPieno> pieno;
    int colonne = 0;
    f.Motore().DopoElemento = [&](TTipoFaseVerifica fase, int, const checks::TRisultatoElemento&) {
        if (fase == TTipoFaseVerifica::FaseVerColonne && ++colonne == 2)
            pieno = std::make_unique<disco_pieno::TDiscoPieno>(cartella);
    };
    f.show();
    QTRY_VERIFY_WITH_TIMEOUT(f.PrimaEsecuzioneAutomaticaEseguita && f.Button2->text() == QStringLiteral("Riavvia"),
                             60000);
    pieno.reset();
    EXPECT_EQ(colonne, 2);
    EXPECT_TRUE(f.ErroreAvvio().empty()) << f.ErroreAvvio();
    const QString testo = f.FormGiornale()->RichEdit1->toPlainText();
    // The spans that failed before the disk filled are still in the log.
    EXPECT_TRUE(testo.contains(QStringLiteral("La verifica di resistenza agli S.L.U. ha avuto esito negativo.")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Impossibile scrivere i risultati delle verifiche dei pilastri del "
                                              "progetto \"Telaio.mvq\": disco pieno.")))
        << testo.toStdString();
    EXPECT_FALSE(testo.contains(QString::fromStdString(cartella)));
    EXPECT_EQ(UltimaRigaFormVer(f),
              QStringLiteral("VERIFICHE INTERROTTE! Risultati non scritti nel progetto \"Telaio.mvq\": disco pieno"));
    const int r = 2;   // the columns' row
    ASSERT_EQ(f.TabellaFasi->item(r, 0)->text(), QStringLiteral("Colonne"));
    EXPECT_EQ(f.TabellaFasi->item(r, 2)->text(), QStringLiteral("2"));
    EXPECT_EQ(f.TabellaFasi->item(r, 3)->text(), QStringLiteral("2"));
    EXPECT_EQ(f.TabellaFasi->item(r, 4)->text(), QStringLiteral("0"));
    EXPECT_EQ(f.TabellaFasi->item(r, 1)->text(), QStringLiteral("2"));
    // The phase after it never started.
    EXPECT_TRUE(f.TabellaFasi->item(r + 1, 2)->text().isEmpty());
    EXPECT_TRUE(f.Button2->isVisible());
    f.close();
    EXPECT_EQ(f.result(), 2);
}

// Vaults and arches are stored as not satisfied with no check made: the
// phase table names the reason beside the vaults' failures, the log gives
// it under each vault, and the other phases leave the column empty.
TEST(FormVerifiche, VolteNonSoddisfatteConIlMotivoNellaTabellaENelLog)
{
    auto& e = EsempioFormVer();
    ASSERT_TRUE(e.Riuscito);
    const std::string base = CopiaFormVer("form_verifiche_volte");
    {
        std::vector<uint8_t> volte(2 * checks::DimVolta, 0);
        for (int k = 0; k < 2; ++k) {
            const int32_t campi[] = {1, k + 1};
            std::memcpy(volte.data() + k * checks::DimVolta, campi, sizeof campi);
        }
        vantor::SalvaFileDiretto(base + ".volte", volte.data(), volte.size());
    }
    TFormVerifiche f(nullptr, e.Modello, base, base + ".calcolazione");
    SostitutiFormVer(f.Motore().Verificatori);
    checks::RegistraVerificatoriVolteArchi(f.Motore().Verificatori);
    f.show();
    QTRY_VERIFY_WITH_TIMEOUT(f.PrimaEsecuzioneAutomaticaEseguita && f.Button2->text() == QStringLiteral("Riavvia"),
                             60000);
    const QString motivo = QStringLiteral("nessuna verifica prevista per volte e archi");
    int riga = -1;
    for (int r = 0; r < f.TabellaFasi->rowCount(); ++r)
        if (f.TabellaFasi->item(r, 0)->text() == QStringLiteral("Volte"))
            riga = r;
    ASSERT_GE(riga, 0);
    // The notes follow the column of the elements asked no check.
    EXPECT_EQ(f.TabellaFasi->horizontalHeaderItem(7)->text(), QStringLiteral("Note"));
    EXPECT_EQ(f.TabellaFasi->item(riga, 4)->text(), QStringLiteral("2"));
    EXPECT_EQ(f.TabellaFasi->item(riga, 7)->text(), motivo);
    EXPECT_TRUE(f.TabellaFasi->item(0, 7)->text().isEmpty());
    const QString testo = f.FormGiornale()->RichEdit1->toPlainText();
    EXPECT_EQ(testo.count(motivo), 2) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Volta 2 Piano 1 Num 2\n") + motivo)) << testo.toStdString();
    EXPECT_EQ(vantor::CaricaFile(base + ".volte")[checks::DimVolta + checks::OffEsitoVolta], checkdata::EV_KO);
    f.close();
}

// The joints asked no check (here the stub's: those of the ground storey)
// have a column of their own in the phase table, in each joint phase that
// met them, and one line in the log for the whole run, though the joint
// family goes through three phases. While the run goes, the view draws
// each joint's box from its record as written (the records themselves are
// not read until the run ends).
TEST(FormVerifiche, NodiSenzaVerificaInUnaColonnaEUnaRigaDelLog)
{
    auto& e = EsempioFormVer();
    ASSERT_TRUE(e.Riuscito);
    const std::string base = CopiaFormVer("form_verifiche_nodi_senza_verifica");
    TFormVerifiche f(nullptr, e.Modello, base, base + ".calcolazione");
    SostitutiFormVer(f.Motore().Verificatori);
    f.Motore().NumThread = 1;
    const std::string motivo = "verifica non prevista per i nodi senza pilastro inferiore";
    std::map<TTipoFaseVerifica, int> senza;
    for (const auto fase : {TTipoFaseVerifica::FaseVerNodiStru, TTipoFaseVerifica::FaseVerNodiEsitoGlob})
        f.Motore().Verificatori.RegistraNodo(fase, [&, fase](checkdata::TNodoStru& n, checks::TRisorseVerifica&) {
            if (n.Piano == 0) {
                ++senza[fase];
                throw checks::ENonRichiesta(motivo);
            }
            return true;
        });
    // The joints' markers in the view once the first joint phase is over
    // (at the first element of a later phase), the run still going.
    std::set<int32_t> scatole;
    std::size_t giuntiScritti = 0, giuntiFase = 0;
    bool disegnato = false;
    f.Motore().DopoElemento = [&](TTipoFaseVerifica fase, int indice, const checks::TRisultatoElemento&) {
        if (fase == TTipoFaseVerifica::FaseVerNodiStru) {
            giuntiFase = std::max(giuntiFase, static_cast<std::size_t>(indice) + 1);
            return;
        }
        if (giuntiFase == 0 || disegnato)
            return;
        disegnato = true;
        for (const auto& g : f.FrameVis3D1->GiuntiCorsa)
            giuntiScritti += g.Num > 0;
        f.FrameVis3D1->Ridisegna();
        const auto& s = f.FrameVis3D1->Panel3D1->ScenaVisVer;
        // A box in the solid view, the panel's sphere (a dot) in the wire one.
        for (const auto* ids : {&s.IdPoligoni, &s.IdSegmenti})
            for (const int32_t id : *ids) {
                checks::TVisVerSelElem fa;
                int32_t num = 0;
                checks::DecodificaNumElem(id, fa, num);
                if (id > 0 && fa == checks::TVisVerSelElem::SelElem_NodiStru)
                    scatole.insert(num);
            }
    };
    f.show();
    QTRY_VERIFY_WITH_TIMEOUT(f.PrimaEsecuzioneAutomaticaEseguita && f.Button2->text() == QStringLiteral("Riavvia"),
                             60000);
    ASSERT_EQ(senza.size(), 2u);
    const int n = senza[TTipoFaseVerifica::FaseVerNodiStru];
    ASSERT_GT(n, 0);
    EXPECT_EQ(senza[TTipoFaseVerifica::FaseVerNodiEsitoGlob], n);
    EXPECT_EQ(f.TabellaFasi->columnCount(), 8);
    EXPECT_EQ(f.TabellaFasi->horizontalHeaderItem(6)->text(), QStringLiteral("Senza verifica"));
    // Each phase's row counts its own (the capacity design's check meets
    // the same joints); the other phases none.
    int righeNodi = 0;
    for (int r = 0; r < f.TabellaFasi->rowCount(); ++r) {
        const auto fase = checks::FasiVerifiche()[static_cast<std::size_t>(r)].Fase;
        SCOPED_TRACE(f.TabellaFasi->item(r, 0)->text().toStdString());
        if (f.TabellaFasi->item(r, 1)->text().isEmpty())
            continue;
        // A phase with nothing to check leaves no count.
        const auto it = f.Motore().PerFase.find(fase);
        if (it == f.Motore().PerFase.end())
            continue;
        EXPECT_EQ(f.TabellaFasi->item(r, 6)->text(), QString::number(it->second.NonRichiesti));
        if (senza.count(fase))
            EXPECT_EQ(it->second.NonRichiesti, n);
        if (it->second.NonRichiesti > 0) {
            EXPECT_EQ(checks::FamigliaDellaFase(fase), checks::TFamigliaVerifica::NodiStru);
            ++righeNodi;
        }
    }
    EXPECT_GE(righeNodi, 2);
    const QString testo = f.FormGiornale()->RichEdit1->toPlainText();
    const QString riga = QString::number(n) + (n == 1 ? QStringLiteral(" elemento senza verifica (")
                                                      : QStringLiteral(" elementi senza verifica (")) +
                         QString::fromStdString(motivo) + QStringLiteral(")");
    EXPECT_EQ(testo.count(riga), 1) << testo.toStdString();
    // Every joint written by then has its box (the run reads no record).
    ASSERT_TRUE(disegnato);
    ASSERT_GT(giuntiFase, 0u);
    EXPECT_EQ(giuntiScritti, giuntiFase);
    EXPECT_EQ(scatole.size(), giuntiFase);
    f.close();
}
