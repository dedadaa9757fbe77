// The result window of cross-laminated timber walls and plates, opened by
// the dispatcher from records written to the check run's files: the rows of
// the panel block in the wall window and in the plate window, a failed
// check marked, and a damaged record answered with an Italian message.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/ui/UMostraRisultati.h"
#include "modules/xelpa/ui/Xelpa_Main.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;
using F = checks::TFamigliaVerifica;

namespace {

// The program's dialogs as a test answers them; another test's scripted
// dialogs are kept when already there.
vantor::TDialoghiScriptati& DialoghiXlam()
{
    // The pointer form of dynamic_cast gives null when the installed dialogs are of another kind,
    // and only then is a scripted set installed.
    auto* d = dynamic_cast<vantor::TDialoghiScriptati*>(&vantor::dialoghi());
    if (!d) {
        auto u = std::make_unique<vantor::TDialoghiScriptati>();
        // The raw pointer is taken before the move, since u is empty afterwards.
        d = u.get();
        vantor::InstallaDialoghi(std::move(u));
    }
    // Messages left by earlier steps are dropped, so a caller can count from zero.
    d->mostrati.clear();
    return *d;
}

// Fills the summary of one check as having run. The utilisation u is stored as given, not worked
// out from sigma and f; these go as raw four-byte floats at elements 0 and 4 of the buffer, with a
// zero at element 8.
void CasoXlam(checkdata::TRiepilogoVerifica& r, float u, int32_t nodo, int32_t comb, float sigma, float f)
{
    r.effettuata = true;
    r.coefficiente_globale = u;
    r.id_nodo = nodo;
    r.id_comb = comb;
    r.tipo = 1;
    r.sfruttamento_length = 1;
    std::memcpy(r.sfruttamento, &sigma, 4);
    std::memcpy(r.sfruttamento + 4, &f, 4);
    r.sfruttamento[8] = 0;
}

// Normal stresses pass, stability along Y fails.
checkdata::TXlam BloccoXlam()
{
    // Checks not filled here keep their defaults, which is how the wall window comes to show "Non
    // eseguita" for the XZ shear.
    checkdata::TXlam x;
    CasoXlam(x.RVx, 0.42f, 5, 3, -4.1f, 9.8f);
    CasoXlam(x.RVy, 0.18f, 7, 2, -1.7f, 9.8f);
    CasoXlam(x.RV_StabY, 1.37f, 12, 4, -6.2f, 4.5f);
    return x;
}

QTreeWidgetItem* VoceXlam(const TFormRisultatiElemento& w, const std::string& percorso)
{
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning void.
    // A missing path is recorded as a failure and gives null.
    const int i = w.Righe().Percorso(percorso);
    EXPECT_GE(i, 0) << percorso;
    return i < 0 ? nullptr : w.Voce(i);
}

// Needs both the red background and the bold font in column 0. A null item counts as not marked,
// so callers expecting false must rule out null first.
bool MarcataFallita(QTreeWidgetItem* it)
{
    return it && it->background(0).color() == QColor(255, 0, 0) && it->font(0).bold();
}

// MOVRA_GRAB_XLAM=<folder>: the window saved there to be looked at.
void GrabXlam(QWidget& w, const char* nome)
{
    if (const char* d = std::getenv("MOVRA_GRAB_XLAM"))
        w.grab().save(QString::fromStdString((fs::path(d) / nome).string()));
}

} // namespace

TEST(FinestraXlam, PareteEPiastraDaiRecordDellaCorsa)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "finestra_xlam";
    // Clears the files of an earlier run, so the windows can read only what this run writes.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    {
        auto p = std::make_unique<checkdata::TParete>();
        p->Mater = checkdata::MatLegno;
        p->Piano = 2, p->Ni = 10, p->Nf = 11;
        p->Luce = 400, p->Spess = 16;
        p->Xlam = BloccoXlam();
        p->EsitoVerifica = checkdata::EV_KO;
        // FileApri takes no path, so the base name has to be set before it; the file is closed
        // before the window reads it.
        checkdata::ImpostaNomeFileTmp(base);
        checkdata::TParete::FileApri(true);
        p->FileWrite(0);
        checkdata::TParete::FileChiudi();
    }
    {
        auto pl = std::make_unique<checkdata::TPLatea>();
        pl->Set<uint8_t>(checkdata::TPLatea::Mater, checkdata::MatLegno);
        pl->Set<uint8_t>(checkdata::TPLatea::Piano, 1);
        pl->Set<int32_t>(checkdata::TPLatea::NumPla, 3);
        auto x = BloccoXlam();
        // Brings the one utilisation above 1 down from 1.37 to 0.61, in keeping with the EV_OK
        // written below.
        x.RV_StabY.coefficiente_globale = 0.61f;
        CasoXlam(x.RV_D[0], 0.55f, -1, 6, 0, 0);
        // Must follow CasoXlam, which sets this length to 1: the deformability case carries no
        // stresses.
        x.RV_D[0].sfruttamento_length = 0;
        pl->ScriviXlam(x);
        pl->Set<uint8_t>(checkdata::TPLatea::EsitoVerifica, checkdata::EV_OK);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the dispatcher opens it.
        std::ofstream(base + ".Platee", std::ios::binary)
            .write(reinterpret_cast<const char*>(pl->data()), static_cast<std::streamsize>(sizeof(checkdata::TPLatea)));
    }
    auto modello = std::make_unique<nubrel::TInputMovra>();
    auto& dlg = DialoghiXlam();
    QWidget ospite;
    ospite.resize(900, 650);
    ospite.show();

    auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Pareti, 0, base, *modello, &ospite));
    // On failure the first dialog's text, if there is one, is printed as the reason.
    ASSERT_NE(w, nullptr) << (dlg.mostrati.empty() ? "" : dlg.mostrati[0].testo);
    EXPECT_TRUE(dlg.mostrati.empty());
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Parete Xlam - parete 1");
    auto* stab = VoceXlam(*w, "Stabilità/Stabilità Y");
    ASSERT_NE(stab, nullptr);
    EXPECT_EQ(stab->text(1), "1.37");
    EXPECT_TRUE(MarcataFallita(stab));
    // 1 / 1.37 (any utilisation that rounds to 1.37 gives 0.73).
    EXPECT_EQ(VoceXlam(*w, "Stabilità/Stabilità Y/Fattore di sicurezza")->text(1), "fs = 0.73");
    auto* nx = VoceXlam(*w, "Tensioni normali/Tensioni Normali X");
    ASSERT_NE(nx, nullptr);
    EXPECT_EQ(nx->text(1), "0.42");
    EXPECT_FALSE(MarcataFallita(nx));
    EXPECT_EQ(VoceXlam(*w, "Tensioni normali/Tensioni Normali X/Nodo")->text(1), "5");
    EXPECT_EQ(VoceXlam(*w, "Taglio/Taglio XZ")->text(1), "Non eseguita");
    GrabXlam(ospite, "parete_xlam.png");
    // "Modulo Xlam" shown for the timber wall; this model has no such wall
    // to open the module on: the reason, no window, the record untouched.
    ASSERT_NE(w->BtModuloXlam, nullptr);
    EXPECT_TRUE(w->BtModuloXlam->isVisible());
    int moduli = 0;
    // Saves the global hook when constructed and puts it back on destruction, even when an ASSERT
    // leaves the test early. It must therefore be constructed before the hook is replaced.
    struct TRimettiModulo {
        std::function<void(xelpa::TXelpa_FoMain*)> prima = MostraModuloXlamRisultati;
        ~TRimettiModulo() { MostraModuloXlamRisultati = prima; }
    } rimettiModulo;
    // Stands in for showing the module: counts the openings and deletes the form it is handed.
    MostraModuloXlamRisultati = [&](xelpa::TXelpa_FoMain* f) {
        ++moduli;
        delete f;
    };
    dlg.mostrati.clear();
    w->BtModuloXlam->click();
    EXPECT_EQ(moduli, 0);
    ASSERT_EQ(dlg.mostrati.size(), 1u);
    // rfind from position 0 compares only the start of the text, so the rest of the message is
    // left free. "10-11 p.2" is the record's Ni, Nf and Piano.
    EXPECT_EQ(dlg.mostrati[0].testo.rfind("Modulo Xlam non aperto: Parete 10-11 p.2", 0), 0u) << dlg.mostrati[0].testo;
    dlg.mostrati.clear();

    auto* wp = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Platee, 0, base, *modello, &ospite));
    ASSERT_NE(wp, nullptr) << (dlg.mostrati.empty() ? "" : dlg.mostrati[0].testo);
    QApplication::processEvents();
    EXPECT_EQ(wp->windowTitle(), "Piastra Xlam - piastra 1");
    EXPECT_EQ(VoceXlam(*wp, "Deformabilità/Deformabilità Istantanea")->text(1), "0.55");
    EXPECT_EQ(VoceXlam(*wp, "Esito")->text(1), "Verificato");
    GrabXlam(ospite, "piastra_xlam.png");
    EXPECT_TRUE(wp->BtModuloXlam->isVisible());
    wp->BtModuloXlam->click();
    EXPECT_EQ(moduli, 0);
    ASSERT_EQ(dlg.mostrati.size(), 1u);
    // The message names the plate by its NumPla, 3, while the window title counts from the record
    // index, 0 giving "piastra 1".
    EXPECT_EQ(dlg.mostrati[0].testo.rfind("Modulo Xlam non aperto: Platea 3 p.1", 0), 0u) << dlg.mostrati[0].testo;
    wp->hide();

    // A damaged wall record: the message, no window.
    {
        auto p = std::make_unique<checkdata::TParete>();
        checkdata::ImpostaNomeFileTmp(base);
        checkdata::TParete::FileApri(false);
        // The record is read back first, so the NaN is the only change to a wall that opened
        // correctly above.
        p->FileRead(0);
        p->Xlam.RVx.coefficiente_globale = std::nanf("");
        p->FileWrite(0);
        checkdata::TParete::FileChiudi();
    }
    auto& dlg2 = DialoghiXlam();
    EXPECT_EQ(MostraRisultatiElemento(F::Pareti, 0, base, *modello, &ospite), nullptr);
    ASSERT_EQ(dlg2.mostrati.size(), 1u);
    EXPECT_NE(dlg2.mostrati[0].testo.find("danneggiato"), std::string::npos) << dlg2.mostrati[0].testo;
    w->hide();
}
