#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Progresso.h"

using namespace vantor;

TEST(Controlli, IndiciFuoriDaiLimiti)
{
    std::vector<int> v{1, 2, 3};
    EXPECT_EQ(At(v, 2), 3);
    At(v, 0) = 9;
    EXPECT_EQ(v[0], 9);
    EXPECT_THROW(At(v, 3), ERangeError);
    EXPECT_THROW(At(v, -1), ERangeError);
    EXPECT_EQ(AtDa(v, 1, 3), 3);
    EXPECT_THROW(AtDa(v, 1, 0), ERangeError);

    TArrayChk<int, 1, 3> a;
    a[1] = 5;
    a[3] = 7;
    EXPECT_EQ(a[1] + a[3], 12);
    EXPECT_EQ(a.size(), 3u);
    EXPECT_THROW(a[0], ERangeError);
    EXPECT_THROW(a[4], ERangeError);
    try {
        a[4];
    } catch (const ERangeError& e) {
        EXPECT_STREQ(e.what(), "Indice fuori dai limiti (indice 4, limiti 1..3)");
    }
}

TEST(Controlli, AritmeticaInteraControllata)
{
    EXPECT_EQ(SommaChk<int32_t>(INT_MAX - 1, 1), INT_MAX);
    EXPECT_THROW(SommaChk<int32_t>(INT_MAX, 1), EIntOverflow);
    EXPECT_THROW(DifferenzaChk<int32_t>(INT_MIN, 1), EIntOverflow);
    EXPECT_THROW(ProdottoChk<int32_t>(65536, 65536), EIntOverflow);
    EXPECT_EQ(ProdottoChk<int64_t>(65536, 65536), 4294967296LL);
    EXPECT_THROW(SommaChk<uint8_t>(200, 100), EIntOverflow);

    EXPECT_EQ(NarrowChk<int8_t>(-5), -5);
    EXPECT_THROW(NarrowChk<int16_t>(40000), EIntOverflow);
    EXPECT_THROW(NarrowChk<uint8_t>(-1), EIntOverflow);
    EXPECT_THROW(NarrowChk<int32_t>(uint32_t{0x80000000u}), EIntOverflow);
}

TEST(Controlli, TruncERound)
{
    struct Caso {
        double v;
        long long trunc, round;
    };
    const Caso casi[] = {{2.7, 2, 3}, {-2.7, -2, -3}, {2.5, 2, 2}, {3.5, 3, 4}, {-2.5, -2, -2}, {0.49, 0, 0}};
    for (const auto& c : casi) {
        EXPECT_EQ(TruncChk(c.v), c.trunc) << c.v;
        EXPECT_EQ(RoundChk(c.v), c.round) << c.v;
    }
    EXPECT_EQ(RoundChk32(2147483647.4), INT_MAX);
    EXPECT_THROW(RoundChk32(2147483647.6), EIntOverflow);
    EXPECT_EQ(TruncChk32(-2147483648.9), INT_MIN);
    EXPECT_THROW(TruncChk32(3e9), EIntOverflow);
    EXPECT_THROW(TruncChk(std::nan("")), EIntOverflow);
    EXPECT_THROW(RoundChk(1e19), EIntOverflow);
}

TEST(Errori, GerarchiaEMessaggi)
{
    EXPECT_STREQ(ERangeError().what(), "Indice fuori dai limiti");
    EXPECT_STREQ(EIntOverflow("somma").what(), "Superamento della capacità di un intero (somma)");
    EXPECT_STREQ(ESituazioneNonPrevista().what(), "Situazione non prevista");
    EXPECT_EQ(EInterrotto().Messaggio(), "Operazione interrotta dall'utente");
    const EVersioneFile v("versione 9");
    const EFileDanneggiato& comeDanneggiato = v;
    const EMovra& comeBase = v;
    EXPECT_EQ(comeDanneggiato.Messaggio(), "versione 9");
    EXPECT_NE(dynamic_cast<const std::runtime_error*>(&comeBase), nullptr);
}

TEST(Matematica, ConfrSRegolaDeiDecimali)
{
    using Matematica::confrS;
    struct Caso {
        double a, b;
        int n, atteso;
    };
    const Caso casi[] = {
        {1.004, 1.0, 2, 0},  {1.006, 1.0, 2, 1},   {1.0, 1.006, 2, -1}, {2.4, 2.0, 0, 0},
        {2.5, 2.0, 0, 1},    {2.0, 2.5, 0, -1},    {104, 100, -1, 0},   {106, 100, -1, 1},
        {-3.0, -3.0, 6, 0},  {1e-7, 0.0, 6, 0},    {2e-6, 0.0, 6, 1},   {0.0, 0.0, 0, 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(confrS(c.a, c.b, c.n), c.atteso) << c.a << " " << c.b << " " << c.n;
    EXPECT_DOUBLE_EQ(Matematica::TolleranzaDecimali(3), 0.0005);
    // The tolerance has the bits of 0.5 * 10^-n at every digit count, inside
    // the table and beyond it.
    for (int n = -25; n <= 25; ++n)
        EXPECT_EQ(Matematica::TolleranzaDecimali(n), 0.5 * std::pow(10.0, -n)) << n;
    EXPECT_TRUE(Matematica::UgualeS(1.0001, 1.0, 3));
    EXPECT_TRUE(Matematica::MaggioreS(1.01, 1.0, 3));
    EXPECT_TRUE(Matematica::MinoreS(0.99, 1.0, 3));
}

TEST(Matematica, SameValueEIsZero)
{
    using namespace Matematica;
    EXPECT_TRUE(SameValue(1.0, 1.0 + 1e-13));
    EXPECT_FALSE(SameValue(1.0, 1.0001));
    EXPECT_TRUE(SameValue(1e6, 1e6 + 1e-7)); // relative to the magnitudes
    EXPECT_FALSE(SameValue(1e6, 1e6 + 1e-5));
    EXPECT_TRUE(SameValue(1.0, 1.05, 0.1));
    EXPECT_TRUE(IsZero(1e-13));
    EXPECT_FALSE(IsZero(1e-11));
    EXPECT_TRUE(IsZero(-0.05, 0.1));
}

TEST(Dialoghi, ScriptatiRispondonoComeDettoERegistrano)
{
    auto s = std::make_unique<TDialoghiScriptati>();
    auto* d = s.get();
    d->risposte = {TRisposta::Si, TRisposta::Annulla};
    d->testi = {std::string("12")};
    d->file = {std::filesystem::path("/tmp/a.mvq")};
    auto vecchi = InstallaDialoghi(std::move(s));

    dialoghi().Messaggio("Attenzione", TTipoMessaggio::Avviso);
    EXPECT_EQ(dialoghi().Domanda("Salvare?", true), TRisposta::Si);
    EXPECT_EQ(dialoghi().Domanda("Ancora?", true), TRisposta::Annulla);
    EXPECT_EQ(dialoghi().Domanda("Terza?"), TRisposta::No); // queue empty
    EXPECT_EQ(dialoghi().InputBox("t", "Numero", "1"), std::optional<std::string>("12"));
    EXPECT_EQ(dialoghi().InputBox("t", "Numero", "1"), std::nullopt);
    EXPECT_EQ(dialoghi().ScegliFileDaAprire("t", {}, {}), std::filesystem::path("/tmp/a.mvq"));
    EXPECT_EQ(dialoghi().ScegliFileDaSalvare("t", {}, {}), std::nullopt);
    ASSERT_EQ(d->mostrati.size(), 6u);
    EXPECT_EQ(d->mostrati[0].tipo, TTipoMessaggio::Avviso);
    EXPECT_TRUE(d->HaMostrato("Salvare"));
    EXPECT_FALSE(d->HaMostrato("Mai"));

    InstallaDialoghi(nullptr); // back to a silent default that answers No
    EXPECT_EQ(dialoghi().Domanda("x"), TRisposta::No);
    InstallaDialoghi(std::move(vecchi));
}

TEST(Progresso, RegistratoEPompaDeiMessaggi)
{
    auto vecchio = InstallaProgresso(std::make_unique<TProgressoRegistrato>());
    auto& p = progresso();
    EXPECT_EQ(p.GetText(), "Progress");
    p.SetValue(0);
    p.SetMaximum(10);
    p.SetText("Calcolo");
    p.Show();
    EXPECT_TRUE(p.GetShowing());
    p.SetValue(4);
    p.Close();
    EXPECT_FALSE(p.GetShowing());
    EXPECT_EQ(p.GetValue(), 4);
    EXPECT_EQ(p.GetMaximum(), 10);
    const auto& reg = dynamic_cast<TProgressoRegistrato&>(p).registro;
    EXPECT_EQ(reg, (std::vector<std::string>{"Value:0", "Max:10", "Text:Calcolo", "Show", "Value:4", "Close"}));
    InstallaProgresso(std::move(vecchio));

    int chiamate = 0;
    ElaboraMessaggi(); // nothing installed: no effect
    InstallaPompaMessaggi([&] { ++chiamate; });
    ElaboraMessaggi();
    ElaboraMessaggi();
    InstallaPompaMessaggi({});
    ElaboraMessaggi();
    EXPECT_EQ(chiamate, 2);
}
