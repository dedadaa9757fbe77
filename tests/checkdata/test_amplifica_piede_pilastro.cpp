// Forces at the end of a foundation beam under a column, raised to the
// column's overstrength: the factor of each design code and ductility class,
// the ratio the column check stored for the column's foot, and the cases
// where nothing changes.
// References: tests/checkdata/riferimenti/amplifica_piede_pilastro.py.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "CartellaLavoro.h"
#include "checkdata/preparation/UAmplificaPiedePilastro.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

using namespace checkdata;

namespace {

// Two fixed lines 500 cm apart, one storey; a 30 x 50 concrete column on
// line 1, whose member names check record `record` (0: none).
std::unique_ptr<nubrel::TInputMovra> ModelloPilastro(int record)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    m->nuovoFile(false);
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = "Pilastro 30x50";
    s.NumMateriale = 1;
    s.D[1] = 30;
    s.D[2] = 50;
    const int t = m->AggiungiTipologia(s);
    m->ImpostaPiano(1, "Piano 1", 300);
    m->AggiungiFiloFisso(0, 0);
    m->AggiungiFiloFisso(500, 0);
    m->InserisciPilastro(1, 1, t);
    m->GestioneAste.setIndiceVerifica(1, m->Pilastri.getPilastro(1, 1).NumAsta, record);
    return m;
}

void Codici(nubrel::TInputMovra& m, vantor::TNormativa norma, uint8_t classe)
{
    m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.Normativa = norma;
        d.Codici.ClasseDuttilita = classe;
        d.Sito.qX = 3.9f;
        d.Sito.qY = 2.5f;
    });
}

// The column of line 1 from the foundation (storey 0) to storey 1, its check
// having stored the safety ratio `piede` at its foot and `testa` at its head.
void ScriviColonna(int64_t indice, float piede, float testa)
{
    auto c = std::make_unique<TColonna>();
    c->Filo = 1;
    c->Nt = 1, c->PNt = 1, c->Np = 1, c->PNp = 0;
    c->Mater = MatCA;
    auto p = c->Mat_CA.PreFle(0);
    // The record's first section entry is the foot, the third the head.
    p.Set<float>(TColonnaPreFleSLU::ValResSezTrave + 24, piede);
    p.Set<float>(TColonnaPreFleSLU::ValResSezTrave + 280 + 24, testa);
    c->FileWrite(indice);
}

TSollAsta Record(double segno)
{
    return {0, 0, 0, -12000, segno * 150, segno * 4.0e5, segno * 3000, segno * 2.0e5, segno * 1500};
}

} // namespace

TEST(AmplificaPiedePilastro, FattoreDiNormaEClasse)
{
    struct {
        int norma;
        char classe;
        double atteso;
    } casi[] = {
        {6, 'A', 1.3}, {6, 'B', 1.3}, {6, 'N', 1.0}, {5, 'A', 1.3}, {5, 'B', 1.1}, {3, 'H', 1.2},
        {3, 'M', 1.1}, {3, 'L', 1.0}, {2, 'A', 3.9}, {0, 'A', 3.9}, {2, 'B', 1.0}, {4, 'A', 1.0},
    };
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(FattoreCodiceFondazionePilastro(static_cast<vantor::TNormativa>(c.norma), c.classe, 3.9, 2.5), c.atteso)
            << c.norma << " " << c.classe;
}

using AmplificaPiedePilastroFile = CartellaLavoro;

// The ratio of the column's foot bounds the factor of the code; the axial
// force and the coordinates are not touched.
TEST_F(AmplificaPiedePilastroFile, ColonnaSopraLaTrave)
{
    auto m = ModelloPilastro(3);
    TColonna::FileApri(true);
    ScriviColonna(0, 9, 9);
    ScriviColonna(1, 9, 9);
    struct {
        const char* nome;
        vantor::TNormativa norma;
        uint8_t classe;
        float piede, testa;
        double atteso; // from the reference script
    } casi[] = {
        {"NTC 2018 CD A, R 1.12", vantor::TNormativa::DM2018, 1, 1.12f, 4.0f, 1.12},
        {"NTC 2018 CD B, R 2.4", vantor::TNormativa::DM2018, 2, 2.4f, 1.0f, 1.3},
        {"DM 2008 CD B, R 2.4", vantor::TNormativa::DM2008, 2, 2.4f, 1.0f, 1.1},
        {"DM 2008 CD A, R 2.4", vantor::TNormativa::DM2008, 1, 2.4f, 1.0f, 1.3},
        {"EC DCH, R 1.5", vantor::TNormativa::Eurocodici, 1, 1.5f, 1.0f, 1.2},
        {"EC DCM, R 1.5", vantor::TNormativa::Eurocodici, 2, 1.5f, 1.0f, 1.1},
        {"EC DCL, R 1.5", vantor::TNormativa::Eurocodici, 0, 1.5f, 1.0f, 1.0},
        {"codice 2 CD A, R 5", vantor::TNormativa::Norm2, 1, 5.0f, 1.0f, 3.9},
        {"codice 2 CD A, R 0.8", vantor::TNormativa::Norm2, 1, 0.8f, 1.0f, 1.0},
        {"codice 1", vantor::TNormativa::Norm1, 1, 2.0f, 1.0f, 1.0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Codici(*m, c.norma, c.classe);
        ScriviColonna(2, c.piede, c.testa);
        TSollAsta mn = Record(-1), mx = Record(1);
        const double f = AmplificaInviluppoPiedePilastro(1, 0, *m, mn, mx);
        EXPECT_NEAR(f, c.atteso, 1e-6);
        const TSollAsta a = Record(-1), b = Record(1);
        for (std::size_t k = 0; k < 9; ++k) {
            const double g = k >= 4 ? f : 1.0;
            EXPECT_DOUBLE_EQ(mn[k], a[k] * g) << k;
            EXPECT_DOUBLE_EQ(mx[k], b[k] * g) << k;
        }
    }
    // NTC 2018 CD A, R 1.12: the reference's amplified minimum record.
    Codici(*m, vantor::TNormativa::DM2018, 1);
    ScriviColonna(2, 1.12f, 4.0f);
    TSollAsta mn = Record(-1), mx = Record(1);
    AmplificaInviluppoPiedePilastro(1, 0, *m, mn, mx);
    EXPECT_NEAR(mn[5], -448000.0, 0.1);
    EXPECT_NEAR(mn[6], -3360.0, 1e-3);
    EXPECT_NEAR(mn[4], -168.0, 1e-4);
    EXPECT_DOUBLE_EQ(mn[3], -12000.0);
    TColonna::FileChiudi();
}

// Nothing changes off a column: a node that is not a fixed line, a line
// without a column, the last storey, a column without check record.
TEST_F(AmplificaPiedePilastroFile, SenzaColonnaNienteCambia)
{
    auto m = ModelloPilastro(1);
    Codici(*m, vantor::TNormativa::DM2018, 1);
    TColonna::FileApri(true);
    ScriviColonna(0, 1.25f, 1.25f);
    struct {
        const char* nome;
        int filo, piano;
    } casi[] = {{"nodo libero", 3, 0}, {"filo senza pilastro", 2, 0}, {"ultimo piano", 1, 1}, {"piano negativo", 1, -1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TSollAsta mn = Record(-1), mx = Record(1);
        EXPECT_DOUBLE_EQ(AmplificaInviluppoPiedePilastro(c.filo, c.piano, *m, mn, mx), 1.0);
        EXPECT_EQ(mn, Record(-1));
        EXPECT_EQ(mx, Record(1));
    }
    {
        TSollAsta mn = Record(-1), mx = Record(1);
        EXPECT_NEAR(AmplificaInviluppoPiedePilastro(1, 0, *m, mn, mx), 1.25, 1e-6);
    }
    // The column was not given a check record; or its record lies beyond
    // the file.
    for (int record : {0, 5}) {
        auto senza = ModelloPilastro(record);
        Codici(*senza, vantor::TNormativa::DM2018, 1);
        TSollAsta mn = Record(-1), mx = Record(1);
        EXPECT_DOUBLE_EQ(AmplificaInviluppoPiedePilastro(1, 0, *senza, mn, mx), 1.0) << record;
        EXPECT_EQ(mn, Record(-1));
    }
    TColonna::FileChiudi();
}

// The record keeps the column's foot first: the end read is the one at the
// node, the foot under a column standing on it, the head over one below it.
TEST(AmplificaPiedePilastro, EstremoDellaColonnaAlNodo)
{
    auto c = std::make_unique<TColonna>();
    c->Nt = 4, c->PNt = 2, c->Np = 4, c->PNp = 1;
    auto p = c->Mat_CA.PreFle(0);
    p.Set<float>(TColonnaPreFleSLU::ValResSezTrave + 24, 1.15f);
    p.Set<float>(TColonnaPreFleSLU::ValResSezTrave + 280 + 24, 1.25f);
    EXPECT_NEAR(FattorePiedePilastro(*c, 4, 1, vantor::TNormativa::DM2018, 'A', 0, 0), 1.15, 1e-6);
    EXPECT_NEAR(FattorePiedePilastro(*c, 4, 2, vantor::TNormativa::DM2018, 'A', 0, 0), 1.25, 1e-6);
    // The records of a column's forces raised by the same end.
    TSollAsta a = Record(-1), b = Record(1);
    AmplificaSollecitazioniGerarchia(*c, 4, 1, vantor::TNormativa::DM2018, 'A', 0, 0, a, b);
    EXPECT_NEAR(a[5], -4.0e5 * 1.15, 0.05);
    EXPECT_NEAR(b[8], 1500 * 1.15, 1e-3);
    EXPECT_DOUBLE_EQ(b[3], -12000.0);
    // A ratio that is not a number raises nothing.
    p.Set<float>(TColonnaPreFleSLU::ValResSezTrave + 24, std::numeric_limits<float>::quiet_NaN());
    EXPECT_DOUBLE_EQ(FattorePiedePilastro(*c, 4, 1, vantor::TNormativa::DM2018, 'A', 0, 0), 1.0);
}
