// Dowel-type timber joints against hand references to EN 1995-1-1
// (riferimenti/unioni_legno_en1995.py): a Ø12 bolt through two 80 mm GL24h
// members in single shear with its six modes and both partial factors, the
// rope effect and its cap, double shear across the grain, steel plates
// inserted, outer and of intermediate thickness, the effective number of a
// row, the least spacings and the refusal of a joint whose spacing is below
// them, and the report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "modules/udf/designers/UDF_UnioniLegno.h"
#include "platform/vantor/RtfLettura.h"

using namespace udf::progettisti;
namespace fs = std::filesystem;

namespace udf_legno {

constexpr double d = 12, fuk = 800, rhok = 385;

std::vector<double> Fv(const TResistenzaConnettore& r)
{
    std::vector<double> v;
    for (const auto& m : r.Modi)
        v.push_back(m.Fv());
    return v;
}

void Uguali(const std::vector<double>& calcolati, const std::vector<double>& attesi, double tol)
{
    ASSERT_EQ(calcolati.size(), attesi.size());
    for (size_t i = 0; i < attesi.size(); ++i)
        EXPECT_NEAR(calcolati[i], attesi[i], tol) << "modo " << i;
}

TEST(UdfLegno, BulloneATaglioSemplice)
{
    const double fh = RifollamentoLegno0(d, rhok), My = MomentoSnervamento(d, fuk);
    EXPECT_NEAR(fh, 27.78, 5e-3);
    EXPECT_NEAR(My, 153491, 0.5);
    EXPECT_NEAR(RifollamentoLegno(d, rhok, 0, TSpecieLegno::Conifera), fh, 1e-12);
    const auto r = ModiLegnoLegno(fh, fh, 80, 80, d, My, 0, QuotaEffettoFune(TConnettoreLegno::Bullone), false);
    Uguali(Fv(r), {26670, 26670, 11047, 11251, 11251, 11634}, 0.5);
    EXPECT_EQ(r.ModoGovernante, "(c)");
    EXPECT_EQ(r.PianiTaglio, 1);
    EXPECT_NEAR(ResistenzaProgettoLegno(r.FvRk, 0.8, GammaMUnioniNtc) / 1e3, 5.89, 5e-3);
    EXPECT_NEAR(ResistenzaProgettoLegno(r.FvRk, 0.8, GammaMUnioniEc5) / 1e3, 6.80, 5e-3);
}

TEST(UdfLegno, EffettoFune)
{
    const double fh = RifollamentoLegno0(d, rhok), My = MomentoSnervamento(d, fuk);
    // Fax 8 kN adds 2 kN to the modes with a hinge; Fax 60 kN is capped at
    // a quarter of the bolt's Johansen part; a dowel takes none.
    const auto r = ModiLegnoLegno(fh, fh, 80, 80, d, My, 8000, 0.25, false);
    EXPECT_NEAR(r.Modi[0].Fv(), 26670, 0.5);
    EXPECT_NEAR(r.Modi[2].Fv(), 13047, 0.5);
    EXPECT_NEAR(ModiLegnoLegno(fh, fh, 80, 80, d, My, 60000, 0.25, false).Modi[2].Fv(), 13809, 0.5);
    const auto sp = ModiLegnoLegno(fh, fh, 80, 80, d, My, 60000, QuotaEffettoFune(TConnettoreLegno::Spinotto), false);
    EXPECT_NEAR(sp.FvRk, 11047, 0.5);
}

TEST(UdfLegno, DoppioTaglioEPiastre)
{
    const double fh = RifollamentoLegno0(d, rhok), My = MomentoSnervamento(d, fuk);
    const double fh90 = RifollamentoLegno(d, rhok, 90, TSpecieLegno::Conifera);
    EXPECT_NEAR(fh90, 18.1579, 5e-4);
    const auto dt = ModiLegnoLegno(fh, fh90, 80, 120, d, My, 0, 0.25, true);
    Uguali(Fv(dt), {26670, 13074, 10316, 10344}, 0.5);
    EXPECT_EQ(dt.PianiTaglio, 2);
    const auto in = ModiAcciaioLegno(TPiastraLegno::Interna, 8, fh, 80, d, My, 0, 0.25);
    Uguali(Fv(in), {26670, 13669, 16453}, 0.5);
    EXPECT_NEAR(in.PianiTaglio * in.FvRk / 1e3, 27.339, 5e-3);
    EXPECT_EQ(in.ModoGovernante, "(g)");
    // A 9 mm plate on one side lies halfway between thin and thick.
    const auto es = ModiAcciaioLegno(TPiastraLegno::Esterna, 9, fh, 80, d, My, 0, 0.25);
    EXPECT_NEAR(es.FvRk, 12169, 0.5);
    EXPECT_EQ(es.Modi.size(), 5u);
}

TEST(UdfLegno, NumeroEfficaceEDistanze)
{
    EXPECT_NEAR(NumeroEfficace(5, 7 * d, d, 0), 3.6464, 5e-4);
    EXPECT_NEAR(NumeroEfficace(5, 13 * d, d, 0), 4.2567, 5e-4);
    EXPECT_DOUBLE_EQ(NumeroEfficace(5, 7 * d, d, 90), 5);
    EXPECT_DOUBLE_EQ(NumeroEfficace(1, 0, d, 0), 1);
    const struct {
        TConnettoreLegno c;
        double alfa, a1, a2, a3t, a3c, a4t, a4c;
    } minimi[] = {
        {TConnettoreLegno::Bullone, 0, 60, 48, 84, 48, 36, 36},
        {TConnettoreLegno::Bullone, 90, 48, 48, 84, 84, 48, 36},
        {TConnettoreLegno::Spinotto, 0, 60, 36, 84, 36, 36, 36},
        {TConnettoreLegno::Spinotto, 90, 36, 36, 84, 84, 48, 36},
    };
    for (const auto& m : minimi) {
        const auto v = DistanzeMinimeLegno(m.c, d, m.alfa);
        EXPECT_NEAR(v.a1, m.a1, 1e-9) << m.alfa;
        EXPECT_NEAR(v.a2, m.a2, 1e-9) << m.alfa;
        EXPECT_NEAR(v.a3t, m.a3t, 1e-9) << m.alfa;
        EXPECT_NEAR(v.a3c, m.a3c, 1e-9) << m.alfa;
        EXPECT_NEAR(v.a4t, m.a4t, 1e-9) << m.alfa;
        EXPECT_NEAR(v.a4c, m.a4c, 1e-9) << m.alfa;
    }
    // Each distance just below its least value gives its own code; at the
    // least value, or not given, it passes.
    const TDistanzeLegno giuste{60, 48, 84, 48, 36, 36};
    EXPECT_EQ(ControllaDistanzeLegno(TConnettoreLegno::Bullone, d, 0, giuste), ERR_Nessuno);
    EXPECT_EQ(ControllaDistanzeLegno(TConnettoreLegno::Bullone, d, 0, {}), ERR_Nessuno);
    double TDistanzeLegno::*campi[] = {&TDistanzeLegno::a1,  &TDistanzeLegno::a2,  &TDistanzeLegno::a3t,
                                       &TDistanzeLegno::a3c, &TDistanzeLegno::a4t, &TDistanzeLegno::a4c};
    const int codici[] = {ERR_A1, ERR_A2, ERR_A3t, ERR_A3c, ERR_A4t, ERR_A4c};
    for (int i = 0; i < 6; ++i) {
        TDistanzeLegno x = giuste;
        x.*campi[i] -= 0.1;
        EXPECT_EQ(ControllaDistanzeLegno(TConnettoreLegno::Bullone, d, 0, x), codici[i]) << i;
        EXPECT_FALSE(TestoErrore(codici[i]).empty());
    }
}

TEST(UdfLegno, Unione)
{
    // Two rows of 5 bolts along the grain through an inserted 8 mm plate.
    TDatiUnioneLegno u;
    u.AcciaioLegno = true;
    u.Piastra = TPiastraLegno::Interna;
    u.PerRiga = 5, u.Righe = 2;
    u.Distanze = {7 * d, 48, 84, 0, 36, 36};
    u.F = 100e3;
    const auto r = VerificaUnioneLegno(u);
    ASSERT_TRUE(r.Progettato) << r.Messaggio;
    EXPECT_NEAR(r.FRd / 1e3, 106.334, 5e-3);
    EXPECT_TRUE(r.Verificato());
    // Across the grain the loaded edge needs (2 + 2 sin 90°) d = 48; then
    // fh,90,k and nef = n.
    u.Alfa1 = 90;
    EXPECT_EQ(VerificaUnioneLegno(u).Errore, ERR_A4t);
    u.Distanze.a4t = 48;
    const auto r90 = VerificaUnioneLegno(u);
    ASSERT_TRUE(r90.Progettato) << r90.Messaggio;
    EXPECT_NEAR(r90.FRd / 1e3, 104.522, 5e-3);
    EXPECT_TRUE(r90.Verificato());
    u.F = 110e3;
    EXPECT_FALSE(VerificaUnioneLegno(u).Verificato());
    // A spacing below its least value is refused, with no resistance.
    u.Alfa1 = 0;
    u.Distanze.a1 = 50;
    const auto ko = VerificaUnioneLegno(u);
    EXPECT_FALSE(ko.Progettato);
    EXPECT_EQ(ko.Errore, ERR_A1);
    EXPECT_EQ(ko.Messaggio, TestoErrore(ERR_A1));
    EXPECT_EQ(ko.FRd, 0);
    EXPECT_TRUE(ko.Verifiche.empty());
    // A thin screw and a row without its spacing are refused.
    TDatiUnioneLegno v;
    v.Connettore = TConnettoreLegno::Vite;
    v.d = 6;
    EXPECT_EQ(VerificaUnioneLegno(v).Errore, ERR_ConnettoreNonPrevisto);
    TDatiUnioneLegno w;
    w.PerRiga = 3;
    EXPECT_EQ(VerificaUnioneLegno(w).Errore, ERR_DatiNonValidi);
    TDatiUnioneLegno x;
    x.Alfa1 = 120;
    EXPECT_EQ(VerificaUnioneLegno(x).Errore, ERR_DatiNonValidi);
}

std::string Testo(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(in), {}};
    std::string r;
    for (const auto& b : vantor::LeggiRtf(rtf).blocchi) {
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
            r += p->testo + "\n";
        else if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
            for (const auto& riga : t->righe) {
                for (const auto& c : riga)
                    r += c + "|";
                r += "\n";
            }
    }
    return r;
}

TEST(UdfLegno, Relazione)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_legno";
    fs::create_directories(dir);
    // The bolt, one through two 80 mm members under 5 kN.
    TDatiUnioneLegno u;
    u.F = 5e3;
    const auto r = VerificaUnioneLegno(u);
    ASSERT_TRUE(r.Verificato());
    ASSERT_TRUE(RelazioneUnioneLegno(dir / "legno.rtf", u, r));
    const std::string t = Testo(dir / "legno.rtf");
    for (const char* atteso : {"(c)|11,05|0,00|11,05|", "Fv,Rk = 11,05 kN per sezione (modo (c)), Fv,Rd = 5,89 kN",
                               "My,Rk = 153,49 Nm", "1 fila di 1", "1 sezione resistente: FRd = 5,89 kN",
                               "UNIONE VERIFICATA"})
        EXPECT_NE(t.find(atteso), std::string::npos) << atteso << "\n" << t;
    // A refused joint says why and gives no resistance.
    u.PerRiga = 2;
    u.Distanze.a1 = 50;
    ASSERT_TRUE(RelazioneUnioneLegno(dir / "rifiutata.rtf", u, VerificaUnioneLegno(u)));
    const std::string k = Testo(dir / "rifiutata.rtf");
    EXPECT_NE(k.find("UNIONE NON VERIFICATA: " + TestoErrore(ERR_A1)), std::string::npos) << k;
    EXPECT_EQ(k.find("Fv,Rk ="), std::string::npos) << k;
    EXPECT_FALSE(RelazioneUnioneLegno(dir / "manca" / "x.rtf", u, r));
    fs::remove_all(dir);
}

} // namespace udf_legno
