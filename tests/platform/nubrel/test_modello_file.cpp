#include <gtest/gtest.h>

#include "platform/nubrel/CartellaProva.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/ModelloFile.h"

using namespace nubrel;
namespace fs = std::filesystem;

namespace {


// The example plus one record in every collection and editor it leaves empty.
std::unique_ptr<TInputMovra> ModelloCompleto()
{
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    m->InserisciMuro(1, 2, 1, 25, 0, 1);
    m->InserisciSolaio(m->SolaiPlatee, {1, 3, 9, 7}, 0, 0);
    m->InserisciSolaio(m->Volte, {1, 2, 5}, 1, 0);
    vantor2::TTipologiaPlinti tp;
    tp.Nome = "Plinto 150x150"; tp.B = 150; tp.L = 150; tp.H = 60; tp.ProveInSito = {{1, 200, 12, 0}};
    m->EditorTipologiePlinti.Aggiungi(tp);
    vantor2::TColStrato col;
    col.Nome = "S1"; col.NumStrati = 1; col.Strati[1].Nome = "Ghiaia"; col.Strati[1].Val[vantor2::TStrato::AngoloAttrito] = 35;
    m->ColonneStratigrafiche->aggiungiColonna(col);
    TPlinto p;
    p.Tipo = 1; p.ColonnaStrati = 1;
    m->ImpostaPlinto(5, 0, p);
    vantor2::Consolidamento_Record cr;
    cr.Nome = "FRP carbonio"; cr.Tipo = 1; cr.Spessore = 0.017f;
    m->EditorConsolidamenti.Aggiungi(cr);
    TRecordFrp frp;
    frp.Imposta(1, 1, 3, 0, 0);
    m->AggiungiFrp(frp);
    TFerriAsta fa;
    fa.Gruppi[1].NumBarre = 2;
    fa.Gruppi[1].Barre[1] = {4, 4, 16};
    fa.Gruppi[1].Barre[2] = {26, 4, 16};
    m->GestioneAste.setFerri(1, 1, {fa});
    m->GestioneAste.setIndiceSEF(1, 2, 77, 1);
    m->GestioneNodi.setIndiceSEF(1, 3, 12, TTipoIndiceSef::Master, 1);
    m->GestioneNodi.setMomenti(1, 4, 3, 12, -5, 700);
    m->Muri.setIndiceSLD(1, 1, 5);
    m->SolaiMaglie.setNumStc(2, 1, 4);
    m->Carichi.settaIndiceVerifiche(1, 1, -3);
    m->DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2;
    m->DatiGenModello.StrutturaDatiGenerali.Sito.DeltaTu = 0.3f;
    m->DatiGenModello.StrutturaDatiGenerali.Intestazione.Progettista = "Ing. Zoë Àlvarez"; // non-ASCII survives
    TNeve neve;
    neve.Zona = 1; neve.Quota = 714; neve.Ris[0] = 155;
    m->ImpostaNeve(neve);
    TVento vento;
    vento.Zona = 3; vento.NumPressioni = 2; vento.cp[2] = -0.4f; vento.Pressioni[40] = 55;
    m->ImpostaVento(vento);
    m->ModoModello = 1;
    m->StratiValidi = true;
    m->DatiGenModello.StrutturaDatiGenerali.Opzioni.ImpalcatiRigidi = 0; // not the default
    m->ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Frp(5) = vantor2::MaterFrpDefault(3);
        e.Frp(5).Nome = "Tessuto di vetro";
        e.Frp(5).TipoEsposizione = 2;
        e.Frp(5).Sistema = vantor2::SistemaFrpPreformato;
        e.Frp(1).EtaA = 0.95f;
    });
    return m;
}

// The bytes of a model file without the section `tag`.
std::vector<uint8_t> SenzaSezione(const std::vector<uint8_t>& b, int32_t tag)
{
    vantor::TFlussoMemoria f(b);
    f.Posiziona(13 + 8);
    std::vector<uint8_t> r(b.begin(), b.begin() + 13 + 8);
    while (!f.Fine()) {
        const int64_t inizio = f.Posizione();
        const int32_t t = f.LeggiInteger();
        const int64_t len = f.LeggiInt64();
        f.Posiziona(f.Posizione() + len);
        if (t != tag)
            r.insert(r.end(), b.begin() + inizio, b.begin() + f.Posizione());
    }
    return r;
}

std::vector<uint8_t> ByteModello(const TInputMovra& m)
{
    vantor::TFlussoMemoria f;
    ScriviModello(m, f, VersioneModelloCorrente);
    return f.Dati();
}

} // namespace

TEST(ModelloFile, EsempioSalvatoERilettoUguale)
{
    const fs::path dir = CartellaProva("nubrel_esempio");
    const auto m = ModelloCompleto();
    m->SalvaFile(dir / "Archivio.mvq", 0);
    ASSERT_TRUE(fs::exists(dir / "Archivio.mvq.Modello"));

    auto letto = std::make_unique<TInputMovra>();
    std::string aperto;
    letto->OnAfterApriFile.Sottoscrivi([&](const std::string& n) { aperto = n; });
    bool convertita = true;
    int esito = -1;
    ASSERT_TRUE(letto->ApriFile(dir / "Archivio.mvq", true, convertita, esito)) << letto->MessaggioApertura();
    EXPECT_EQ(esito, 0);
    EXPECT_FALSE(convertita);
    EXPECT_EQ(aperto, (dir / "Archivio.mvq").string());
    // The version read is recorded; everything else equals the saved model.
    EXPECT_EQ(letto->DatiGenModello.StrutturaDatiGenerali.Stati.VersioneLetta, VersioneModelloCorrente);
    letto->DatiGenModello.StrutturaDatiGenerali.Stati.VersioneLetta = m->DatiGenModello.StrutturaDatiGenerali.Stati.VersioneLetta;
    EXPECT_TRUE(letto->DatiUguali(*m));
    EXPECT_EQ(ByteModello(*letto), ByteModello(*m));
    EXPECT_EQ(letto->DatiGenModello.StrutturaDatiGenerali.Intestazione.Progettista, "Ing. Zoë Àlvarez");
    TFerriAsta fa;
    ASSERT_TRUE(letto->GestioneAste.getFerri(1, 1, 1, fa));
    EXPECT_EQ(fa.Gruppi[1].Barre[2].X, 26);
    EXPECT_EQ(letto->EditorTipologiePlinti.getTipo(1).ProveInSito.size(), 1u);
    EXPECT_EQ(letto->GestioneAste.getIndiceSEF(1, 2, 1), 77);
}

TEST(ModelloFile, VersioneScrittaRichiesta)
{
    const fs::path dir = CartellaProva("nubrel_versione");
    TInputMovra m;
    m.SalvaFile(dir / "A", 33);
    EXPECT_EQ(m.DatiGenModello.StrutturaDatiGenerali.Stati.VersioneScritta, 33);
    TInputMovra l;
    bool c;
    int e;
    ASSERT_TRUE(l.ApriFile(dir / "A", true, c, e));
    EXPECT_EQ(l.DatiGenModello.StrutturaDatiGenerali.Stati.VersioneLetta, 33);
}

// A file of format 1 written by hand: fixed lines without level, an unknown
// section, no general data (defaults stay).
TEST(ModelloFile, FormatoPrecedenteLettoConAvviso)
{
    const fs::path dir = CartellaProva("nubrel_v1");
    vantor::TFlussoMemoria f;
    f.ScriviBytes("MOVRA-MODELLO", 13);
    f.ScriviInteger(1);
    f.ScriviInteger(41);
    f.ScriviInteger(TagModello::FiliFissi);
    f.ScriviInt64(4 + 2 * 12);
    f.ScriviInteger(2);
    for (float v : {100.0f, 200.0f, 15.0f, -50.0f, 0.0f, 90.0f})
        f.ScriviSingle(v);
    f.ScriviInteger(777); // a section this reader does not know
    f.ScriviInt64(3);
    f.ScriviBytes("abc", 3);
    f.ScriviInteger(TagModello::Fine);
    f.ScriviInt64(0);
    f.SalvaSuFile(dir / "V1.Modello");

    TInputMovra m;
    bool c;
    int esito = -1;
    ASSERT_TRUE(m.ApriFile(dir / "V1", true, c, esito)) << m.MessaggioApertura();
    EXPECT_EQ(esito, 1);
    EXPECT_NE(m.MessaggioApertura().find("versione precedente"), std::string::npos);
    ASSERT_EQ(m.FiliFissi.numFili(), 2);
    EXPECT_EQ(m.FiliFissi.getFilo(1).X, 100.0f);
    EXPECT_EQ(m.FiliFissi.getFilo(1).Angolo, 15.0f);
    EXPECT_EQ(m.FiliFissi.getFilo(2).Y, 0.0f);
    EXPECT_EQ(m.FiliFissi.getFilo(2).Angolo, 90.0f);
    EXPECT_EQ(m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa, vantor::TNormativa::DM2018);
    EXPECT_EQ(m.DatiGenModello.StrutturaDatiGenerali.Stati.VersioneLetta, 41);
}

// A file of format 4 written by hand: its node records have no moments
// after them; they read as zero, the forces as written, and no advice.
TEST(ModelloFile, NodiDelFormato4SenzaMomenti)
{
    const fs::path dir = CartellaProva("nubrel_v4");
    TNodo n;
    n.X = 100;
    n.Forze[2][3] = -500;
    vantor::TFlussoMemoria corpo;
    corpo.ScriviInteger(MaxPiani + 1);
    corpo.ScriviInteger(1);
    vantor2::ImmagineDi(n).Scrivi(corpo);
    for (int s = 1; s <= MaxPiani; ++s)
        corpo.ScriviInteger(0);
    vantor::TFlussoMemoria f;
    f.ScriviBytes("MOVRA-MODELLO", 13);
    f.ScriviInteger(4);
    f.ScriviInteger(42);
    f.ScriviInteger(TagModello::Nodi);
    f.ScriviInt64(static_cast<int64_t>(corpo.Dati().size()));
    f.ScriviBytes(corpo.Dati().data(), corpo.Dati().size());
    f.ScriviInteger(TagModello::Fine);
    f.ScriviInt64(0);
    f.SalvaSuFile(dir / "V4.Modello");

    TInputMovra m;
    bool c;
    int esito = -1;
    ASSERT_TRUE(m.ApriFile(dir / "V4", true, c, esito)) << m.MessaggioApertura();
    EXPECT_EQ(esito, 0) << m.MessaggioApertura();
    ASSERT_EQ(m.GestioneNodi.numElementi(0), 1);
    const TNodo r = m.GestioneNodi.getNodo(0, 1);
    EXPECT_EQ(r.X, 100.0f);
    EXPECT_EQ(r.Forze[2][3], -500.0f);
    for (int a = 1; a <= MaxAzioniUtente; ++a)
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(r.Momenti[a][k], 0.0f);
    // Saved again (the current format), the moments given come back.
    m.GestioneNodi.setMomenti(0, 1, 2, 0, 250, 0);
    m.SalvaFile(dir / "V5");
    TInputMovra r5;
    ASSERT_TRUE(r5.ApriFile(dir / "V5", true, c, esito)) << r5.MessaggioApertura();
    EXPECT_EQ(r5.GestioneNodi.getNodo(0, 1).Momenti[2][2], 250.0f);
    EXPECT_EQ(r5.GestioneNodi.getNodo(0, 1).Forze[2][3], -500.0f);
}

TEST(ModelloFile, FileRifiutatiLascianoIlModello)
{
    const fs::path dir = CartellaProva("nubrel_rifiuti");
    const auto m = ModelloCompleto();
    const auto buoni = ByteModello(*m);

    auto scrivi = [&](const std::string& nome, std::vector<uint8_t> b) {
        vantor::TFlussoMemoria f(std::move(b));
        f.SalvaSuFile(dir / (nome + ".Modello"));
    };
    auto tronco = [&](std::size_t n) { return std::vector<uint8_t>(buoni.begin(), buoni.begin() + static_cast<long>(n)); };
    std::vector<uint8_t> nuovo = buoni;
    nuovo[13] = static_cast<uint8_t>(FormatoModelloCorrente + 1); // a newer format
    std::vector<uint8_t> magia = buoni;
    magia[0] = 'X';
    std::vector<uint8_t> lunghezza = buoni;
    lunghezza[13 + 8 + 4 + 7] = 0x7F; // the first section claims a huge length
    scrivi("Nuovo", nuovo);
    scrivi("Magia", magia);
    scrivi("Lunghezza", lunghezza);
    scrivi("Vuoto", {});
    // Cut inside a section, and exactly before the end tag.
    scrivi("Tronco", tronco(buoni.size() / 2));
    scrivi("SenzaFine", tronco(buoni.size() - 12));

    struct Caso { const char* nome; const char* testo; };
    const Caso casi[] = {
        {"Nuovo", "versione più recente"}, {"Magia", "non contiene un modello"}, {"Lunghezza", "danneggiato"},
        {"Vuoto", "danneggiato"}, {"Tronco", "danneggiato"}, {"SenzaFine", "danneggiato"}, {"Manca", ""},
    };
    for (const auto& c : casi) {
        bool conv = true;
        int esito = -1;
        EXPECT_FALSE(m->ApriFile(dir / c.nome, true, conv, esito)) << c.nome;
        EXPECT_EQ(esito, 2) << c.nome;
        EXPECT_FALSE(m->MessaggioApertura().empty()) << c.nome;
        EXPECT_NE(m->MessaggioApertura().find(c.testo), std::string::npos) << c.nome << ": " << m->MessaggioApertura();
        EXPECT_EQ(ByteModello(*m), buoni) << c.nome;
    }
    // The reader raises the typed errors.
    vantor::TFlussoMemoria f(nuovo);
    TInputMovra x;
    EXPECT_THROW(LeggiModello(f, x), vantor::EVersioneFile);
    vantor::TFlussoMemoria g(tronco(buoni.size() - 12));
    EXPECT_THROW(LeggiModello(g, x), vantor::EFileDanneggiato);
}

// The FRP materials come back as saved; a model saved before they had a
// section of their own opens with the default ones and everything else as
// saved.
TEST(ModelloFile, MaterialiFrpNellaLoroSezione)
{
    const auto m = ModelloCompleto();
    const auto buoni = ByteModello(*m);
    vantor::TFlussoMemoria f(buoni);
    TInputMovra letto;
    LeggiModello(f, letto);
    EXPECT_EQ(letto.EditorMateriali.Frp(5).Nome, "Tessuto di vetro");
    EXPECT_EQ(letto.EditorMateriali.Frp(5).TipoEsposizione, 2);
    EXPECT_EQ(letto.EditorMateriali.Frp(5).Sistema, vantor2::SistemaFrpPreformato);
    EXPECT_EQ(letto.EditorMateriali, m->EditorMateriali);

    const auto vecchi = SenzaSezione(buoni, TagModello::MaterialiFrp);
    ASSERT_LT(vecchi.size(), buoni.size());
    vantor::TFlussoMemoria g(vecchi);
    TInputMovra prima;
    LeggiModello(g, prima);
    const vantor2::TEditorMaterialiDialog predefiniti;
    for (int i = 1; i <= vantor2::NumMaterialiPerTipo; ++i) {
        EXPECT_EQ(prima.EditorMateriali.Frp(i), predefiniti.Frp(i)) << i;
        EXPECT_EQ(prima.EditorMateriali.Cls(i), m->EditorMateriali.Cls(i)) << i;
        EXPECT_EQ(prima.EditorMateriali.AcciaioArm(i), m->EditorMateriali.AcciaioArm(i)) << i;
    }
    // The other sections are untouched by the new one: without it the file
    // is the same bytes.
    EXPECT_EQ(SenzaSezione(ByteModello(prima), TagModello::MaterialiFrp), vecchi);
}

// A model whose FRP table has the first layout (no system kind): the
// default classes read as impregnated in place, the user's material and a
// class whose ηa was changed as not stated, and the reader says so for
// those two.
TEST(ModelloFile, MaterialiFrpSenzaSistema)
{
    const auto m = ModelloCompleto();
    std::vector<uint8_t> b = SenzaSezione(ByteModello(*m), TagModello::MaterialiFrp);
    vantor::TFlussoMemoria t;
    t.ScriviInteger(1);
    for (int i = 1; i <= vantor2::NumMaterialiPerTipo; ++i) {
        const auto& x = m->EditorMateriali.Frp(i);
        t.ScriviInteger(static_cast<int32_t>(x.Nome.size()));
        t.ScriviBytes(x.Nome.data(), x.Nome.size());
        for (uint8_t v : {x.TipoFibra, x.TipoApplicazione, x.TipoEsposizione})
            t.ScriviByte(v);
        for (float v : {x.Ef, x.EpsFk, x.EtaA, x.Efd, x.GammaF, x.GammaFd, x.ffd, x.PesoSpecifico})
            t.ScriviSingle(v);
        t.ScriviBoolean(x.Usato);
    }
    // The section goes where the old program wrote it, before the end mark.
    vantor::TFlussoMemoria s(b);
    s.Posiziona(13 + 8);
    int64_t fine = -1;
    while (!s.Fine()) {
        const int64_t inizio = s.Posizione();
        const int32_t tag = s.LeggiInteger();
        const int64_t len = s.LeggiInt64();
        s.Posiziona(s.Posizione() + len);
        if (tag == TagModello::Fine)
            fine = inizio;
    }
    ASSERT_GT(fine, 0);
    vantor::TFlussoMemoria sez;
    sez.ScriviInteger(TagModello::MaterialiFrp);
    sez.ScriviInt64(static_cast<int64_t>(t.Dati().size()));
    sez.ScriviBytes(t.Dati().data(), t.Dati().size());
    b.insert(b.begin() + fine, sez.Dati().begin(), sez.Dati().end());
    vantor::TFlussoMemoria f(b);
    TInputMovra letto;
    const auto r = LeggiModello(f, letto);
    EXPECT_EQ(letto.EditorMateriali.Frp(1).Sistema, vantor2::SistemaFrpNonIndicato);
    for (int i = 2; i <= 3; ++i)
        EXPECT_EQ(letto.EditorMateriali.Frp(i).Sistema, vantor2::SistemaFrpImpregnatoInSitu) << i;
    EXPECT_EQ(letto.EditorMateriali.Frp(5).Nome, "Tessuto di vetro");
    EXPECT_EQ(letto.EditorMateriali.Frp(5).Sistema, vantor2::SistemaFrpNonIndicato);
    ASSERT_EQ(r.Avvisi.size(), 2u);
    EXPECT_EQ(r.Avvisi[0].rfind("Materiale FRP 1 \"CFRP 210C\": ", 0), 0u) << r.Avvisi[0];
    EXPECT_EQ(r.Avvisi[1], "Materiale FRP 5 \"Tessuto di vetro\": il file non indica il sistema di rinforzo "
                           "(impregnato in situ o preformato); le verifiche lo considerano preformato (kG = 0.023 mm, "
                           "la resistenza alla delaminazione minore): indicarlo in \"Sistema di rinforzo\"");
    // The current layout says it and gives no notice.
    vantor::TFlussoMemoria g(ByteModello(*m));
    TInputMovra nuovo;
    EXPECT_TRUE(LeggiModello(g, nuovo).Avvisi.empty());
    EXPECT_EQ(nuovo.EditorMateriali.Frp(5).Sistema, vantor2::SistemaFrpPreformato);
}

// Sections that read well but hold impossible counts are refused too.
// An archive of infill typologies from before they kept fbk and fm (their
// data version 1 at byte 47): read unchanged, the masonry's values derived
// (fbk = E/1000, fm of the mortar class) and said once per masonry
// typology; an anchored closure needs neither. Saved again, no notice.
TEST(ModelloFile, TamponamentiSenzaResistenzeLettiConAvviso)
{
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    TTipoTamponamento t;
    t.Nome = "Forati 25";
    t.Peso = 250;
    t.Spessore = 25;
    t.ModuloElastico = 45000;
    t.ClasseMalta = 2;
    t.ResistenzaBlocchi = 90;  // bytes an older entry did not write: not read
    TTipoTamponamento a;
    a.Nome = "Facciata";
    a.Tipo = 1;
    a.Spessore = 4;
    m->DatiGenModello.StrutturaDatiGenerali.TipiTamponamento = {t, a};
    auto b = ByteModello(*m);
    int trovati = 0;
    for (const auto& x : {t, a}) {
        const auto img = vantor2::ImmagineDi(x);
        const auto p = std::search(b.begin(), b.end(), img.data(), img.data() + TTipoTamponamento::Dimensione);
        ASSERT_NE(p, b.end()) << x.Nome;
        p[47] = 1;
        ++trovati;
    }
    ASSERT_EQ(trovati, 2);
    vantor::TFlussoMemoria f(b);
    TInputMovra letto;
    const auto r = LeggiModello(f, letto);
    const auto& tipi = letto.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    ASSERT_EQ(tipi.size(), 2u);
    EXPECT_EQ(tipi[0].ResistenzaBlocchi, 0.0f);
    EXPECT_EQ(tipi[0].ModuloElastico, 45000.0f);
    EXPECT_EQ(tipi[0].ResistenzaBlocchiUsata(), 45.0f);
    EXPECT_EQ(tipi[0].ResistenzaMaltaUsata(), 50.0f);
    ASSERT_EQ(r.Avvisi.size(), 1u);
    EXPECT_EQ(r.Avvisi[0], "Tipologia di tamponamento 1 \"Forati 25\": il file non riporta la resistenza dei blocchi "
                           "fbk né quella della malta fm; le verifiche usano fbk = E/1000 = 45 daN/cm² e fm = 50 "
                           "daN/cm² della malta M5: indicarle in \"Tipologie tamponamenti\"");
    vantor::TFlussoMemoria g(ByteModello(letto));
    TInputMovra nuovo;
    EXPECT_TRUE(LeggiModello(g, nuovo).Avvisi.empty());
    EXPECT_TRUE(nuovo.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento == tipi);
}

TEST(ModelloFile, ConteggiImpossibiliRifiutati)
{
    struct Caso { const char* nome; std::function<void(TInputMovra&)> guasto; };
    const Caso casi[] = {
        {"vertici", [](TInputMovra& m) { m.SolaiMaglie.MutElem(1, 1).NumVertici = 31; }},
        {"fori", [](TInputMovra& m) { m.Muri.MutElem(1, 1).NumFori = 101; }},
        {"barre", [](TInputMovra& m) { TElementoAsta& e = m.GestioneAste.MutElem(1, 1); e.Ferri.resize(1); e.Ferri[0].Gruppi[2].NumBarre = 101; }},
        {"telai", [](TInputMovra& m) { m.Telai.Dati()[0].push_back(10); }},
        {"azioni", [](TInputMovra& m) { m.DatiGenModello.StrutturaDatiGenerali.Azioni.NumAzioniUtente = 21; }},
        {"strati", [](TInputMovra& m) { m.ColonneStratigrafiche->Dati().NumColonne = 11; }},
        {"tamponamento", [](TInputMovra& m) {
             TTipoTamponamento t;
             t.Nome = "Forati";
             t.ResistenzaBlocchi = -5;
             m.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento = {t};
         }},
    };
    for (const auto& c : casi) {
        auto m = std::make_unique<TInputMovra>();
        CreaEdificioEsempio(*m);
        m->InserisciMuro(1, 2, 1, 25, 0, 1);
        c.guasto(*m);
        vantor::TFlussoMemoria f;
        ScriviModello(*m, f, VersioneModelloCorrente);
        f.Posiziona(0);
        TInputMovra x;
        try {
            LeggiModello(f, x);
            ADD_FAILURE() << c.nome;
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_NE(std::string(e.what()).find("dati non validi"), std::string::npos) << c.nome;
        }
    }
}

TEST(ModelloFile, SalvataggioNonLasciaFileTemporanei)
{
    const fs::path dir = CartellaProva("nubrel_atomico");
    TInputMovra m;
    m.SalvaFile(dir / "A", 0);
    m.SalvaFile(dir / "A", 0);
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    EXPECT_EQ(n, 1);
    EXPECT_THROW(m.SalvaFile(dir / "manca" / "A", 0), vantor::EMovra);
}
