// Two sessions of the program on one archive: the lock beside it, the
// read-only open and the copy, and the lock left by a session that died.
#include <csignal>
#include <sys/wait.h>

#include "support/disco_pieno.h"
#include "test_archivi_supporto.h"

using namespace test_archivi;

namespace {

std::string Computer()
{
    char h[256] = {};
    ::gethostname(h, sizeof h - 1);
    return h;
}

// A lock file as another session writes it.
void ScriviBlocco(const fs::path& archivio, long pid, const std::string& computer)
{
    Scrivi(app::TBloccoArchivio::NomeFileBlocco(archivio.string()),
           std::to_string(pid) + "\n" + computer + "\nrossi\n28/12/2026 09:15\naltra-sessione\n");
}

// A process that runs until it is killed: the other instance.
pid_t AltroProcesso()
{
    const pid_t p = ::fork();
    if (p == 0) {
        ::execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return p;
}

void Termina(pid_t p)
{
    ::kill(p, SIGKILL);
    ::waitpid(p, nullptr, 0);
}

} // namespace

TEST_F(FixtureArchivi, AnOpenArchiveIsLockedUntilItIsClosed)
{
    Crea();
    const fs::path casa = NuovoSalvato("Casa.mvq");
    const std::string blocco = app::TBloccoArchivio::NomeFileBlocco(casa.string());
    EXPECT_EQ(blocco, (radice / "prog" / ".~lock.Casa.mvq#").string());
    const auto chi = app::TBloccoArchivio::Titolare(casa.string());
    ASSERT_TRUE(chi);
    EXPECT_EQ(chi->pid, static_cast<long>(::getpid()));
    EXPECT_EQ(chi->computer, Computer());
    // The lock is not part of the archive.
    EXPECT_EQ(VociUnzip(casa), std::vector<std::string>{"Archivio.mvq.Modello"});

    // Another archive, then a new project: each releases the one before.
    const fs::path villa = NuovoSalvato("Villa.mvq");
    EXPECT_FALSE(fs::exists(blocco));
    EXPECT_TRUE(fs::exists(app::TBloccoArchivio::NomeFileBlocco(villa.string())));
    ASSERT_TRUE(g->NuovoFile());
    EXPECT_FALSE(fs::exists(app::TBloccoArchivio::NomeFileBlocco(villa.string())));

    g->SetNomeFile(casa.string());
    ASSERT_TRUE(g->ApriFile(false));
    EXPECT_TRUE(fs::exists(blocco));
    g.reset();
    EXPECT_FALSE(fs::exists(blocco));
}

TEST_F(FixtureArchivi, ASecondSessionOpensReadOnlyOrACopyAndNeverSavesOverTheFirst)
{
    Crea();
    const fs::path casa = NuovoSalvato("Casa.mvq", "modello-primo");
    const std::string salvato = Leggi(casa);
    auto primo = std::move(g);

    struct Caso {
        vantor::TRisposta risposta;
        bool aperto, solaLettura;
        std::string nome;
    };
    const Caso casi[] = {
        {vantor::TRisposta::Annulla, false, false, ""},
        {vantor::TRisposta::Si, true, true, casa.string()},
        {vantor::TRisposta::No, true, false, (radice / "prog" / "Casa (copia).mvq").string()},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.risposta));
        Crea();
        dlg->mostrati.clear();
        dlg->risposte.push_back(c.risposta);
        g->SetNomeFile(casa.string());
        EXPECT_EQ(g->ApriFile(false), c.aperto);
        EXPECT_TRUE(dlg->HaMostrato("Archivio già aperto da un'altra sessione del programma"));
        EXPECT_TRUE(dlg->HaMostrato("sul computer " + Computer()));
        EXPECT_EQ(g->SolaLettura(), c.solaLettura);
        if (c.aperto) {
            EXPECT_EQ(g->NomeFile(), c.nome);
            EXPECT_EQ(Leggi(Tmp(".Modello")), "modello-primo");
            EXPECT_FALSE(g->Blocco().Preso());
        }
        if (c.solaLettura) {
            // A plain save turns into "save as"; the first session's archive
            // chosen again is refused, byte for byte unchanged.
            Scrivi(Tmp(".Modello"), "modello-secondo");
            g->SetSceltaOpzioni(false);
            dlg->file.push_back(casa);
            EXPECT_FALSE(g->SalvaFile(false, false));
            EXPECT_TRUE(dlg->HaMostrato("aperto in sola lettura da questa sessione: salvarlo con un altro nome"));
            EXPECT_TRUE(dlg->HaMostrato("L'archivio non è stato salvato"));
            EXPECT_EQ(Leggi(casa), salvato);
            EXPECT_EQ(g->NomeFile(), casa.string());
            // Another name is saved and locked; the session writes freely then.
            const fs::path altro = radice / "prog" / "Casa bis.mvq";
            dlg->file.push_back(altro);
            ASSERT_TRUE(g->SalvaFile(false, false));
            EXPECT_FALSE(g->SolaLettura());
            EXPECT_EQ(g->NomeFile(), altro.string());
            EXPECT_TRUE(g->Blocco().Tiene(altro.string()));
            EXPECT_EQ(Leggi(casa), salvato);
        }
        if (c.risposta == vantor::TRisposta::No) {
            // A copy asks for its name at the first save.
            EXPECT_TRUE(g->EnuovoFile());
            const fs::path copia = radice / "prog" / "Casa (copia).mvq";
            dlg->file.push_back(copia);
            g->SetSceltaOpzioni(false);
            ASSERT_TRUE(g->SalvaFile(false, false));
            EXPECT_TRUE(fs::exists(copia));
            EXPECT_TRUE(g->Blocco().Tiene(copia.string()));
            EXPECT_EQ(Leggi(casa), salvato);
        }
        g.reset();
    }
    // The first session still holds its archive and saves it.
    EXPECT_TRUE(primo->Blocco().Tiene(casa.string()));
    primo.reset();
    // Closed: the next session opens it without a question.
    Crea();
    dlg->mostrati.clear();
    g->SetNomeFile(casa.string());
    ASSERT_TRUE(g->ApriFile(false));
    EXPECT_FALSE(dlg->HaMostrato("Archivio già aperto"));
    EXPECT_FALSE(g->SolaLettura());
}

TEST_F(FixtureArchivi, TheLockOfAnotherProcessHoldsUntilItDiesAndThenIsTakenOver)
{
    Crea();
    const fs::path casa = NuovoSalvato("Casa.mvq");
    g.reset();
    ASSERT_FALSE(fs::exists(app::TBloccoArchivio::NomeFileBlocco(casa.string())));

    // Another instance of the program on this computer, alive.
    const pid_t altro = AltroProcesso();
    ASSERT_GT(altro, 0);
    ScriviBlocco(casa, altro, Computer());
    Crea();
    dlg->risposte.push_back(vantor::TRisposta::Annulla);
    g->SetNomeFile(casa.string());
    EXPECT_FALSE(g->ApriFile(false));
    EXPECT_TRUE(dlg->HaMostrato("(utente rossi sul computer " + Computer() + ", dal 28/12/2026 09:15)"));
    // Not even an attachment copy may be written over it.
    dlg->mostrati.clear();
    g->SetNomeFile(casa.string());
    EXPECT_FALSE(g->SalvaFile(true, false));
    EXPECT_TRUE(dlg->HaMostrato("Archivio già aperto da un'altra sessione del programma"));

    // It is killed: its lock is stale and taken over without a question.
    Termina(altro);
    dlg->mostrati.clear();
    g->SetNomeFile(casa.string());
    ASSERT_TRUE(g->ApriFile(false));
    EXPECT_FALSE(dlg->HaMostrato("Archivio già aperto"));
    EXPECT_TRUE(g->Blocco().Tiene(casa.string()));
    EXPECT_EQ(app::TBloccoArchivio::Titolare(casa.string())->pid, static_cast<long>(::getpid()));
    g.reset();

    // A lock of another computer cannot be asked whether it lives: it holds.
    ScriviBlocco(casa, 1, "altro-computer");
    Crea();
    dlg->risposte.push_back(vantor::TRisposta::Annulla);
    g->SetNomeFile(casa.string());
    EXPECT_FALSE(g->ApriFile(false));
    EXPECT_TRUE(dlg->HaMostrato("sul computer altro-computer"));
    g.reset();
    // A damaged lock file (not made by a session) does not lock anyone out.
    Scrivi(app::TBloccoArchivio::NomeFileBlocco(casa.string()), "");
    Crea();
    dlg->mostrati.clear();
    g->SetNomeFile(casa.string());
    EXPECT_TRUE(g->ApriFile(false));
    EXPECT_FALSE(dlg->HaMostrato("Archivio già aperto"));
    EXPECT_TRUE(g->Blocco().Tiene(casa.string()));
}

// An archive named as long as a name can be: its lock is beside it, short
// enough for the folder, and a second session is asked as for any other.
TEST_F(FixtureArchivi, ALongArchiveNameIsLockedToo)
{
    Crea();
    const std::string nome = std::string(226, 'C') + ".mvq";
    const fs::path lungo = NuovoSalvato(nome);
    ASSERT_TRUE(fs::exists(lungo));
    const std::string blocco = app::TBloccoArchivio::NomeFileBlocco(lungo.string());
    EXPECT_EQ(blocco, (radice / "prog" / (".~lock." + nome + "#")).string());
    EXPECT_TRUE(fs::exists(blocco));
    EXPECT_TRUE(g->Blocco().Tiene(lungo.string()));
    auto primo = std::move(g);
    Crea();
    dlg->risposte.push_back(vantor::TRisposta::Annulla);
    g->SetNomeFile(lungo.string());
    EXPECT_FALSE(g->ApriFile(false));
    EXPECT_TRUE(dlg->HaMostrato("Archivio già aperto da un'altra sessione del programma"));
    // Nothing of the lock's temporaries is left in the folder.
    for (const auto& f : fs::directory_iterator(radice / "prog"))
        EXPECT_EQ(f.path().string().find(".tmp"), std::string::npos) << f.path();

    // Past what ".~lock." and "#" leave of a name: the start and a hash.
    const std::string n1 = std::string(250, 'D') + ".mvq", n2 = std::string(249, 'D') + "E.mvq";
    const fs::path b1 = app::TBloccoArchivio::NomeFileBlocco((radice / "prog" / n1).string());
    const fs::path b2 = app::TBloccoArchivio::NomeFileBlocco((radice / "prog" / n2).string());
    EXPECT_LE(b1.filename().string().size(), 255u);
    EXPECT_EQ(b1.filename().string().rfind(".~lock." + std::string(200, 'D') + "~", 0), 0u) << b1;
    EXPECT_NE(b1, b2);
    EXPECT_EQ(b1.parent_path(), radice / "prog");
    app::TBloccoArchivio a, b;
    EXPECT_EQ(a.Prendi((radice / "prog" / n1).string()), app::TBloccoArchivio::TEsito::Preso);
    EXPECT_TRUE(fs::exists(b1));
    EXPECT_EQ(b.Prendi((radice / "prog" / n1).string()), app::TBloccoArchivio::TEsito::Occupato);
    a.Rilascia();
    EXPECT_FALSE(fs::exists(b1));
}

// An archive named as long as a name can be (a name holds 255 bytes) is
// saved, saved again and reopened: its save temporary, and the ZIP
// library's around it, passed that limit and every save failed. A
// recovered copy of it keeps within the limit too.
TEST_F(FixtureArchivi, AnArchiveNamedAtTheLimitIsSavedAndRecovered)
{
    Crea(/*bak=*/true);
    const std::string nome = std::string(200, 'L') + std::string(33, 'M') + "\xc3\xa0" + std::string(15, 'N') + ".mvq";
    ASSERT_EQ(nome.size(), 254u);
    const fs::path lungo = NuovoSalvato(nome, "vecchio");
    ASSERT_TRUE(fs::exists(lungo));
    Scrivi(Tmp(".Modello"), "nuovo");
    ASSERT_TRUE(SalvaSemplice());
    EXPECT_EQ(VociUnzip(lungo), std::vector<std::string>{"Archivio.mvq.Modello"});
    for (const auto& f : fs::directory_iterator(radice / "prog"))
        EXPECT_EQ(f.path().string().find(".tmp"), std::string::npos) << f.path();
    const std::string recuperato = g->NomeCopiaRecuperata(lungo.string() + ".bak", 1000);
    // Cut before the accented letter, not inside it.
    EXPECT_EQ(fs::path(recuperato).filename().string(), std::string(200, 'L') + std::string(33, 'M') + " Recuperato 1000.mvq");
    g.reset();
    Crea();
    g->SetNomeFile(lungo.string());
    ASSERT_TRUE(g->ApriFile(false));
    EXPECT_EQ(Leggi(Tmp(".Modello")), "nuovo");
}

// The backup of an archive whose name leaves no room for ".bak" takes the
// short name of its save temporary: the user keeps the previous version,
// the opening filter lists it and its recovery is named after the archive.
TEST_F(FixtureArchivi, AnArchiveNamedAtTheLimitKeepsItsBackup)
{
    Crea(/*bak=*/true);
    const std::string nome = std::string(200, 'L') + std::string(33, 'M') + "\xc3\xa0" + std::string(15, 'N') + ".mvq";
    ASSERT_EQ(nome.size(), 254u);
    const fs::path lungo = NuovoSalvato(nome, "vecchio");
    const std::string vecchio = Leggi(lungo);
    Scrivi(Tmp(".Modello"), "nuovo");
    dlg->mostrati.clear();
    ASSERT_TRUE(SalvaSemplice());
    EXPECT_FALSE(dlg->HaMostrato("copia di sicurezza"));
    std::vector<fs::path> copie;
    for (const auto& f : fs::directory_iterator(radice / "prog"))
        if (f.path().filename().string().ends_with(".mvq.bak"))
            copie.push_back(f.path());
    ASSERT_EQ(copie.size(), 1u);
    const std::string bak = copie[0].filename().string();
    EXPECT_EQ(bak, std::string(170, 'L') + "~" + app::ImprontaNome(nome) + ".mvq.bak");
    EXPECT_EQ(g->NomeCopiaSicurezza(lungo.string()), copie[0].string());
    EXPECT_EQ(Leggi(copie[0]), vecchio);
    EXPECT_EQ(g->NomeCopiaSicurezza((radice / "Casa.mvq").string()), (radice / "Casa.mvq.bak").string());

    g->SetNomeFile(copie[0].string());
    ASSERT_TRUE(g->ApriFile(true));
    const fs::path recuperato = radice / "prog" / (std::string(200, 'L') + std::string(33, 'M') + " Recuperato.mvq");
    EXPECT_EQ(g->NomeFile(), recuperato.string());
    EXPECT_EQ(Leggi(Tmp(".Modello")), "vecchio");
    EXPECT_EQ(Leggi(recuperato), vecchio);
    EXPECT_EQ(Leggi(copie[0]), vecchio) << "the backup stays as it was";
}

// A folder that can be written but refuses the lock (the disk full): not
// taken for a read-only folder; the engineer is asked as for a held
// archive, with the reason.
TEST_F(FixtureArchivi, ALockThatCannotBeMadeIsSaid)
{
    Crea();
    const fs::path casa = NuovoSalvato("Casa.mvq");
    g.reset();
    Crea();
    dlg->mostrati.clear();
    dlg->risposte.push_back(vantor::TRisposta::Si);
    {
        disco_pieno::TDiscoPieno pieno((radice / "prog").string());
        g->SetNomeFile(casa.string());
        EXPECT_TRUE(g->ApriFile(false));
        EXPECT_GT(disco_pieno::Rifiutate.load(), 0);
    }
    EXPECT_TRUE(dlg->HaMostrato("Impossibile creare il blocco dell'archivio \"" + casa.string() + "\": disco pieno."));
    EXPECT_TRUE(dlg->HaMostrato("Un'altra sessione del programma potrebbe aprirlo e salvarlo insieme a questa."));
    EXPECT_TRUE(g->SolaLettura());
    EXPECT_FALSE(g->Blocco().Preso());
    EXPECT_TRUE(g->AvvisoBlocco().empty());
    EXPECT_FALSE(fs::exists(app::TBloccoArchivio::NomeFileBlocco(casa.string())));
}

TEST_F(FixtureArchivi, AnArchiveOnAReadOnlyFolderStillOpens)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    Crea();
    const fs::path casa = NuovoSalvato("Casa.mvq");
    g.reset();
    fs::permissions(radice / "prog", fs::perms::owner_write, fs::perm_options::remove);
    Crea();
    g->SetNomeFile(casa.string());
    EXPECT_TRUE(g->ApriFile(false));
    EXPECT_FALSE(g->Blocco().Preso());
    EXPECT_EQ(g->AvvisoBlocco().rfind("Archivio in una cartella di sola lettura", 0), 0u) << g->AvvisoBlocco();
    g.reset();
    fs::permissions(radice / "prog", fs::perms::owner_write, fs::perm_options::add);
}
