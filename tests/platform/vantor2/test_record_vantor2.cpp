#include <gtest/gtest.h>

#include <iterator>
#include <utility>

#include "platform/vantor2/ArchivioBinario.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"

using namespace vantor2;

// Size on disk, no overlapping field, and the offsets other files read.
TEST(RecordVantor2, DimensioniELayout)
{
    EXPECT_EQ(vantor::TImmagineByte<TMaterCls::Dimensione>::Dimensione, 1045u);
    EXPECT_EQ(TSezione::Dimensione, 14382u);
    EXPECT_EQ(Consolidamento_Record::Dimensione, 4400u);
    EXPECT_EQ(TColStrato::Dimensione, 31539u);
    EXPECT_EQ(TDatiStrati::Dimensione, 315396u);
    EXPECT_EQ(VerificaLayout<TMaterCls>(), "");
    EXPECT_EQ(VerificaLayout<TSezione>(), "");
    EXPECT_EQ(VerificaLayout<Consolidamento_Record>(), "");
    EXPECT_EQ(VerificaLayout<TStrato>(), "");
    EXPECT_EQ(VerificaLayout<TColStrato>(), "");
    EXPECT_EQ(VerificaLayout<TDatiStrati>(), "");
    EXPECT_EQ(VerificaLayout<TTipologiaPlinti>(), "");
}

TEST(RecordVantor2, OffsetDichiarati)
{
    TMaterCls c = MaterClsDaClasse(25, 30);
    const auto ic = ImmagineDi(c);
    EXPECT_FLOAT_EQ(ic.Get<float>(17), c.Ec);
    EXPECT_FLOAT_EQ(ic.Get<float>(41), c.fctk005);
    EXPECT_FLOAT_EQ(ic.Get<float>(45), c.EctSuEc);
    EXPECT_FLOAT_EQ(ic.Get<float>(53), c.G);
    EXPECT_FLOAT_EQ(ic.Get<float>(65), 1.5f);
    EXPECT_EQ(DaImmagine<TMaterCls>(ic), c);

    TSezione s;
    s.Forma = 'Z';
    for (int i = 1; i <= 8; ++i) { s.D[i] = 10.0f * i; s.E[i] = static_cast<float>(i); }
    s.SottoTipoZ = 3;
    s.PesoSpecificoK = 7850;
    const auto is = ImmagineDi(s);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FLOAT_EQ(is.Get<float>(2069 + 4 * (i - 1)), 10.0f * i);
        EXPECT_FLOAT_EQ(is.Get<float>(1009 + 4 * (i - 1)), static_cast<float>(i));
    }
    EXPECT_EQ(is.Get<uint8_t>(1041), 3);
    EXPECT_FLOAT_EQ(is.Get<float>(1153), 7850.0f);

    Consolidamento_Record r;
    r.Tipo = 21; r.NumMatCls = 2; r.Ancoraggio = 6; r.Spessore = 0.5f; r.ModuloElastico = 9; r.AreaResistente = 1.25;
    const auto ir = ImmagineDi(r);
    EXPECT_EQ(ir.Get<uint8_t>(4392), 21);
    EXPECT_EQ(ir.Get<uint8_t>(55), 2);
    EXPECT_EQ(ir.Get<uint8_t>(60), 6);
    EXPECT_FLOAT_EQ(ir.Get<float>(96), 0.5f);
    EXPECT_FLOAT_EQ(ir.Get<float>(108), 9.0f);
    EXPECT_DOUBLE_EQ(ir.Get<double>(1192), 1.25);
    EXPECT_TRUE(Consolidamento_Record{}.Vuoto());
    EXPECT_TRUE(r.EConsolidamentoSolaio());

    TColStrato col;
    col.Nome = "Sondaggio"; col.PresFalda = true; col.ProfFalda = 350; col.NumStrati = 2;
    col.Strati[2].Nome = "Argilla"; col.Strati[2].Val[TStrato::AngoloAttrito] = 22; col.Strati[2].Simbolo = 7;
    col.PosPianoPosa = 120; col.Rqd = 0.4f;
    const auto ik = ImmagineDi(col);
    EXPECT_EQ(ik.Get<uint8_t>(0), 9); // ShortString length
    EXPECT_EQ(ik.Get<uint8_t>(13), 1);
    EXPECT_FLOAT_EQ(ik.Get<float>(14), 350);
    EXPECT_EQ(ik.Get<uint8_t>(22), 2);
    EXPECT_EQ(ik.Get<uint8_t>(23 + 630), 7); // name length of stratum 2
    EXPECT_FLOAT_EQ(ik.Get<float>(23 + 630 + 21 + 4 * TStrato::AngoloAttrito), 22);
    EXPECT_EQ(ik.Get<uint8_t>(23 + 630 + 74), 7);
    EXPECT_EQ(ik.Get<uint8_t>(23 + 630 + 94), 0); // no description
    EXPECT_FLOAT_EQ(ik.Get<float>(31531), 120);
    EXPECT_FLOAT_EQ(ik.Get<float>(31535), 0.4f);
    EXPECT_EQ(DaImmagine<TColStrato>(ik), col);

    TTipologiaPlinti p;
    p.NumMatCls = 1; p.Bicchiere = true; p.LunghezzaPalo = 1200; p.CategoriaPalo = 2;
    const auto ip = ImmagineDi(p);
    EXPECT_EQ(ip.Get<uint8_t>(0), 1);
    EXPECT_EQ(ip.Get<uint8_t>(39), 1);
    EXPECT_EQ(ip.Get<int16_t>(1035), 1200);
    EXPECT_EQ(ip.Get<uint8_t>(1037), 2);
}

// A stratum's description is kept in twelve lines of 40 characters
// (ShortString[40] from slot offset 94, 41 bytes apart), cut by characters:
// an accented letter is one byte of the file's code page. What passes the
// twelve lines is left out; an older file's empty lines read as no text.
TEST(RecordVantor2, DescrizioneDelloStratoInDodiciRighe)
{
    TStrato s;
    const std::string riga1 = "Argilla limosa grigia, consistenza medià"; // 40 characters, 41 bytes
    const std::string testo = riga1 + std::string(50, 'x');
    s.ImpostaDescrizione(testo);
    EXPECT_EQ(s.Descrizione[1], riga1);
    EXPECT_EQ(s.Descrizione[2], std::string(40, 'x'));
    EXPECT_EQ(s.Descrizione[3], std::string(10, 'x'));
    EXPECT_EQ(s.Descrizione[4], "");
    EXPECT_EQ(s.TestoDescrizione(), testo);
    const auto img = ImmagineDi(s);
    EXPECT_EQ(img.Get<uint8_t>(94), 40);
    EXPECT_EQ(img.Get<uint8_t>(94 + 40), 0xE0); // "à" in Windows-1252
    EXPECT_EQ(img.Get<uint8_t>(135), 40);
    EXPECT_EQ(img.Get<uint8_t>(176), 10);
    EXPECT_EQ(img.Get<uint8_t>(217), 0);
    EXPECT_EQ(DaImmagine<TStrato>(img), s);

    TStrato lungo;
    lungo.ImpostaDescrizione(std::string(500, 'y'));
    EXPECT_EQ(lungo.TestoDescrizione(), std::string(480, 'y'));
    EXPECT_EQ(ImmagineDi(lungo).Get<uint8_t>(94 + 41 * 11), 40);
    lungo.ImpostaDescrizione("");
    EXPECT_EQ(lungo.TestoDescrizione(), "");
}

TEST(RecordVantor2, TestoTroppoLungoRifiutato)
{
    vantor::TImmagineByte<TMaterCls::Dimensione> img;
    img.Set<uint8_t>(0, 40); // longer than ShortString[12]
    EXPECT_THROW(DaImmagine<TMaterCls>(img), vantor::EFileDanneggiato);
}

TEST(RecordVantor2, ProprietaSezioni)
{
    struct Caso { char forma; float d1, d2, d3, d4; double A, Jx, Jy; };
    const Caso casi[] = {
        {'R', 30, 50, 0, 0, 1500, 30.0 * 50 * 50 * 50 / 12, 50.0 * 30 * 30 * 30 / 12},
        {'C', 40, 0, 0, 0, 3.14159265358979 * 400, 3.14159265358979 * 40 * 40 * 40 * 40 / 64, 3.14159265358979 * 40 * 40 * 40 * 40 / 64},
        // Symmetric I: 20 wide, 40 high, web 2, flanges 3.
        {'I', 20, 40, 2, 3, 2 * 60 + 2 * 34, 20.0 * 40 * 40 * 40 / 12 - 18.0 * 34 * 34 * 34 / 12, 2 * 3.0 * 20 * 20 * 20 / 12 + 34.0 * 8 / 12},
    };
    for (const auto& c : casi) {
        TSezione s;
        s.Forma = static_cast<uint8_t>(c.forma);
        s.D[1] = c.d1; s.D[2] = c.d2; s.D[3] = c.d3; s.D[4] = c.d4;
        const auto p = ParametriSezione(s);
        EXPECT_NEAR(p[0], c.A, 1e-6 * c.A) << c.forma;
        EXPECT_NEAR(p[3], c.Jx, 1e-6 * c.Jx) << c.forma;
        EXPECT_NEAR(p[4], c.Jy, 1e-6 * c.Jy) << c.forma;
    }
    // Torsion of a square: 0.1406·a⁴ (tables), the series within 0.5 %.
    TSezione q;
    q.D[1] = 30; q.D[2] = 30;
    EXPECT_NEAR(ParametriSezione(q)[6], 0.1406 * 810000, 0.005 * 0.1406 * 810000);
    // A tee's centroid lies toward its flange.
    TSezione t;
    t.Forma = 'T'; t.D[1] = 30; t.D[2] = 60; t.D[3] = 100; t.D[4] = 20;
    EXPECT_GT(ParametriSezione(t)[2], 30.0);
    TSezione rotta;
    rotta.D[1] = 0; rotta.D[2] = 10;
    EXPECT_THROW(ParametriSezione(rotta), vantor::EMovra);
}

// A cross ('+'): its outline of 12 corners from the lower-left of its box,
// and the solver's area, centroid and second moments of that outline
// (riferimenti/croce_proprieta.py, from the corners alone). It had no
// outline and no area, so its member could not be calculated. An arm of no
// length leaves an outline without repeated or aligned corners; an upright
// of no width is refused.
TEST(RecordVantor2, CroceContornoEProprieta)
{
    struct TCaso {
        float d1, d2, d3, h1, h2, h3;
        vantor::TVetPointS contorno;
        double A, xg, yg, Jx, Jy;
    };
    const TCaso casi[] = {
        {30, 20, 20, 20, 30, 20,
         {{20, 0}, {50, 0}, {50, 20}, {70, 20}, {70, 50}, {50, 50}, {50, 70}, {20, 70}, {20, 50}, {0, 50}, {0, 20},
          {20, 20}},
         3300, 35, 35, 947500, 947500},
        {30, 20, 0, 20, 30, 0,
         {{50, 0}, {50, 50}, {20, 50}, {20, 30}, {0, 30}, {0, 0}},
         2100, 27.857142857142858, 22.142857142857142, 400357.14285714284, 400357.14285714284},
    };
    for (const auto& c : casi) {
        TSezione s;
        s.Forma = '+';
        s.D[1] = c.d1, s.D[2] = c.d2, s.D[3] = c.d3;
        s.H[1] = c.h1, s.H[2] = c.h2, s.H[3] = c.h3;
        const auto v = VerticiSezione(s);
        ASSERT_EQ(v.size(), 1u);
        ASSERT_EQ(v[0].size(), c.contorno.size()) << c.contorno.size();
        // The same corners in the same turn, from whichever one it starts.
        std::size_t k0 = 0;
        while (k0 < v[0].size() && !(v[0][k0].X == c.contorno[0].X && v[0][k0].Y == c.contorno[0].Y))
            ++k0;
        ASSERT_LT(k0, v[0].size());
        for (std::size_t k = 0; k < c.contorno.size(); ++k) {
            EXPECT_FLOAT_EQ(v[0][(k0 + k) % v[0].size()].X, c.contorno[k].X) << k;
            EXPECT_FLOAT_EQ(v[0][(k0 + k) % v[0].size()].Y, c.contorno[k].Y) << k;
        }
        const auto p = ParametriSezione(s);
        EXPECT_NEAR(p[0], c.A, 1e-9 * c.A);
        EXPECT_NEAR(p[1], c.xg, 1e-9 * c.xg);
        EXPECT_NEAR(p[2], c.yg, 1e-9 * c.yg);
        EXPECT_NEAR(p[3], c.Jx, 1e-9 * c.Jx);
        EXPECT_NEAR(p[4], c.Jy, 1e-9 * c.Jy);
        EXPECT_GT(p[6], 0);
    }
    TSezione rotta;
    rotta.Forma = '+';
    rotta.D[2] = rotta.D[3] = 20;
    rotta.H[1] = rotta.H[2] = rotta.H[3] = 20;
    EXPECT_THROW(ParametriSezione(rotta), vantor::EMovra);
}

TEST(RecordVantor2, EditorIndiciControllatiEFlussi)
{
    TEditorTipologieDialog ed;
    TSezione s;
    s.Nome = "P 30x30"; s.D[1] = 30; s.D[2] = 30; s.NumMateriale = 1;
    EXPECT_EQ(ed.Aggiungi(s), 1);
    EXPECT_THROW(ed.Tipologia(0), vantor::ERangeError);
    EXPECT_THROW(ed.Tipologia(2), vantor::ERangeError);
    EXPECT_EQ(ed.Trova("P 30x30"), 1);

    TEditorMaterialiDialog mat;
    mat.Cls(1) = MaterClsDaClasse(25, 30);
    mat.AcciaioArm(1) = AcciaioB450C();
    EXPECT_EQ(mat.Cls(1).TipoDaNorm(vantor::TNormativa::DM2018), "C25/30");
    EXPECT_EQ(mat.getIndiceMateriale(TTipoMateriale::AcciaioArmature, "B450C"), 1);
    EXPECT_THROW(mat.Cls(11), vantor::ERangeError);
    // EN 1992-1-1 table 3.1 gives Ecm = 31 GPa for C25/30.
    EXPECT_NEAR(mat.Cls(1).Ec, 314750, 500);

    vantor::TFlussoMemoria f;
    ed.salvaStream(f);
    mat.salvaStream(f);
    f.Posiziona(0);
    TEditorTipologieDialog ed2;
    TEditorMaterialiDialog mat2;
    ed2.leggeStream(f);
    mat2.leggeStream(f);
    EXPECT_EQ(ed2, ed);
    EXPECT_EQ(mat2, mat);

    // A truncated stream is refused and leaves the editor as it was.
    vantor::TFlussoMemoria corto(std::vector<uint8_t>(f.Dati().begin(), f.Dati().begin() + 100));
    EXPECT_THROW(ed2.leggeStream(corto), vantor::EFileDanneggiato);
    EXPECT_EQ(ed2, ed);
}

// The kind of a section type is its stored letter: every letter the editor
// writes reads back as its kind, through the type's byte or a check record's
// two-byte character, and a letter that names no kind (one whose low byte is
// a kind's included) matches none of them.
TEST(RecordVantor2, FormaDellaTipologiaDallaLettera)
{
    const std::pair<char, TFormaTipologia> tabella[] = {
        {'R', TFormaTipologia::Rettangolare}, {'C', TFormaTipologia::Circolare}, {'T', TFormaTipologia::aT},
        {'L', TFormaTipologia::aL},           {'I', TFormaTipologia::DoppioT},   {'+', TFormaTipologia::aCroce},
        {'F', TFormaTipologia::Fondazione},   {'M', TFormaTipologia::Profilato}, {'K', TFormaTipologia::Composta},
        {'G', TFormaTipologia::Generica},     {'S', TFormaTipologia::Isolatore}, {'P', TFormaTipologia::Pendolo},
        {'Z', TFormaTipologia::Prem},         {'V', TFormaTipologia::Vuota},
    };
    TEditorTipologieDialog ed;
    for (const auto& [lettera, forma] : tabella) {
        SCOPED_TRACE(lettera);
        EXPECT_EQ(static_cast<char16_t>(forma), static_cast<char16_t>(lettera));
        EXPECT_EQ(FormaTipologia(lettera), forma);
        EXPECT_EQ(FormaTipologia(static_cast<uint8_t>(lettera)), forma);
        EXPECT_EQ(FormaTipologia(static_cast<char16_t>(lettera)), forma);
        EXPECT_EQ(FormaIsolatore(lettera), lettera == 'S' || lettera == 'P');
        TSezione s;
        s.Forma = static_cast<uint8_t>(lettera);
        ed.Aggiungi(s);
    }
    EXPECT_EQ(FormaTipologia(uint8_t{0}), TFormaTipologia::Nessuna);

    vantor::TFlussoMemoria f;
    ed.salvaStream(f);
    f.Posiziona(0);
    TEditorTipologieDialog letto;
    letto.leggeStream(f);
    ASSERT_EQ(letto.numTipologie(), static_cast<int>(std::size(tabella)));
    for (int t = 1; t <= letto.numTipologie(); ++t)
        EXPECT_EQ(FormaTipologia(letto.Tipologia(t).Forma), tabella[t - 1].second);

    for (const TFormaTipologia estranea :
         {FormaTipologia('X'), FormaTipologia(u'\u0152'), FormaTipologia(static_cast<char>(0xD2)), FormaTipologia(u'r')}) {
        EXPECT_NE(estranea, TFormaTipologia::Nessuna);
        for (const auto& [lettera, forma] : tabella)
            EXPECT_NE(estranea, forma);
    }
    EXPECT_FALSE(FormaIsolatore(u'\u0153')); // low byte 'S'
}

TEST(RecordVantor2, ColonneStratigrafiche)
{
    auto ed = std::make_unique<TEditorStrati>();
    TColStrato a, b, c;
    a.Nome = "A"; b.Nome = "B"; c.Nome = "C";
    ed->aggiungiColonna(a); ed->aggiungiColonna(b); ed->aggiungiColonna(c);
    ed->eliminaColonna(2);
    EXPECT_EQ(ed->caricaListaNomiColonne(), (std::vector<std::string>{"A", "C"}));
    EXPECT_THROW(ed->getColonna(3), vantor::ERangeError);
    for (int i = 0; i < 8; ++i) ed->aggiungiColonna(a);
    EXPECT_THROW(ed->aggiungiColonna(a), vantor::EMovra);
}

// A count that the remaining bytes allow but the records do not fill ends
// with a damaged-file error, not with a huge allocation.
TEST(RecordVantor2, ConteggioDanneggiato)
{
    vantor::TFlussoMemoria f;
    f.ScriviInteger(1000);
    f.ScriviZeri(1000);
    f.Posiziona(0);
    TEditorTipologieDialog ed;
    EXPECT_THROW(ed.leggeStream(f), vantor::EFileDanneggiato);
    EXPECT_EQ(ed.numTipologie(), 0);
    vantor::TFlussoMemoria g;
    g.ScriviInteger(-1);
    g.Posiziona(0);
    EXPECT_THROW(ed.leggeStream(g), vantor::EFileDanneggiato);
}
