// The list of responsibilities, the imported-data log and the choices of the editor that enable,
// tick or fill other controls. The file's bytes are read back here field
// by field, not through the reader under test: a grid of 3 rows writes
// NumArg 3 and 4 topics, the fourth empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <tuple>
#include <vector>

#include "modules/ovrum/UOvrumCompetenze.h"
#include "modules/ovrum/UOvrumDatiImportati.h"
#include "modules/ovrum/UOvrumListe.h"
#include "modules/ovrum/UOvrumPannelli.h"
#include "platform/vantor/Errori.h"
#include "support/cartella_prova.h"
#include "support/esegui_comando.h"

using namespace ovrum;
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Byte(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
int32_t Intero(const std::vector<uint8_t>& b, std::size_t pos)
{
    int32_t v = 0;
    std::memcpy(&v, b.data() + pos, 4);
    return v;
}

TRespComp Tre()
{
    TRespComp c;
    c.NumArg = 3;
    c.Argomento = {"Livelli di sicurezza", "Collaudo", "Argomento nuovo", ""};
    c.Committente = {true, false, false, false};
    c.Progettista = {true, true, false, false};
    return c;
}

} // namespace

TEST(ListaCompetenze, TreRigheScrivonoQuattroArgomenti)
{
    cartella_prova::TCartellaProva d;
    const fs::path f = d / FileListaCompetenze;
    SalvaListaCompetenze(f, Tre());
    const auto b = Byte(f);
    // NumArg, two flag vectors of 4, 4 topics of 51 bytes.
    ASSERT_EQ(b.size(), 4u + (4 + 4) + (4 + 4) + 4 + 4 * 51);
    EXPECT_EQ(Intero(b, 0), 3);
    EXPECT_EQ(Intero(b, 4), 4);
    EXPECT_EQ((std::vector<uint8_t>(b.begin() + 8, b.begin() + 12)), (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(Intero(b, 12), 4);
    EXPECT_EQ((std::vector<uint8_t>(b.begin() + 16, b.begin() + 20)), (std::vector<uint8_t>{1, 1, 0, 0}));
    EXPECT_EQ(Intero(b, 20), 4);
    EXPECT_EQ(b[24], 20); // "Livelli di sicurezza"
    EXPECT_EQ(std::string(b.begin() + 25, b.begin() + 45), "Livelli di sicurezza");
    EXPECT_EQ(b[24 + 3 * 51], 0); // the fourth topic is empty
    TRespComp letta;
    ASSERT_TRUE(CaricaListaCompetenze(f, letta));
    EXPECT_EQ(letta, Tre());
    EXPECT_EQ(ArgomentoNonAssegnato(letta), 2);
}

TEST(ListaCompetenze, CasiDelFile)
{
    cartella_prova::TCartellaProva d;
    // No file: not an error, the list stays.
    TRespComp c = CompetenzeDefault();
    EXPECT_FALSE(CaricaListaCompetenze(d / "assente.cmp", c));
    EXPECT_EQ(c.NumArg, 14);
    EXPECT_EQ(ArgomentoNonAssegnato(c), -1);
    EXPECT_EQ(c.Argomento[12], "Termine di vita di servizio costr. esist.");
    EXPECT_TRUE(c.Committente[12] && !c.Progettista[12]);
    // NumArg 0 loads to no data row.
    TRespComp vuota;
    SalvaListaCompetenze(d / "vuota.cmp", vuota);
    ASSERT_TRUE(CaricaListaCompetenze(d / "vuota.cmp", c));
    EXPECT_EQ(c.NumArg, 0);
    EXPECT_EQ(ArgomentoNonAssegnato(c), -1);
    // A topic longer than 50 characters is cut.
    TRespComp lunga = Tre();
    lunga.Argomento[1] = std::string(70, 'a');
    SalvaListaCompetenze(d / "lunga.cmp", lunga);
    ASSERT_TRUE(CaricaListaCompetenze(d / "lunga.cmp", c));
    EXPECT_EQ(c.Argomento[1], std::string(50, 'a'));
    // A short file is refused and leaves the list as it was.
    auto b = Byte(d / "lunga.cmp");
    b.resize(30);
    std::ofstream(d / "corta.cmp", std::ios::binary).write(reinterpret_cast<const char*>(b.data()), 30);
    const TRespComp prima = c;
    EXPECT_THROW(CaricaListaCompetenze(d / "corta.cmp", c), vantor::EFileDanneggiato);
    EXPECT_EQ(c, prima);
}

TEST(ListaCompetenze, ArgomentiDiUnaSolaFigura)
{
    // The default topics of one party only keep it; the others, and the
    // user's own topics, are free.
    const std::vector<std::pair<const char*, bool>> casi{
        {"Situazioni contingenti", true},       {"Combinazioni di carico", true},
        {"Azioni di calcolo", true},            {"Valutazione azione termica", true},
        {"Valutazione azioni antropiche", true}, {"Piano delle indagini geotecniche", true},
        {"Termine di vita di servizio costr. esist.", true},
        {"Livelli di sicurezza", false},        {"Verifiche strutturali", false},
        {"Collaudo statico", false},            {"", false},
    };
    for (const auto& [a, fisso] : casi) EXPECT_EQ(ArgomentoAssegnatoFisso(a), fisso) << a;
    // A list written elsewhere with those changed gets them back; the rest,
    // and a topic added at the end, stay as written.
    TRespComp c = CompetenzeDefault();
    c.Committente[4] = true;  // "Combinazioni di carico" to the client too
    c.Progettista[12] = true; // the end of service life to the designer too
    c.Progettista[8] = false; // the thermal action to nobody
    c.Committente[0] = false; // "Livelli di sicurezza": free
    c.Argomento.insert(c.Argomento.end() - 1, "Collaudo statico");
    c.Committente.insert(c.Committente.end() - 1, false);
    c.Progettista.insert(c.Progettista.end() - 1, true);
    ++c.NumArg;
    FissaCompetenze(c);
    const TRespComp d = CompetenzeDefault();
    for (int i = 1; i < 14; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(c.Committente[k], d.Committente[k]) << c.Argomento[k];
        EXPECT_EQ(c.Progettista[k], d.Progettista[k]) << c.Argomento[k];
    }
    EXPECT_FALSE(c.Committente[0]);
    EXPECT_TRUE(c.Progettista[14]);
    EXPECT_EQ(c.NumArg, 15);
}

TEST(GestoriPannelli, SceltaCheAbilitaSpuntaORiempie)
{
    // Use class: III and IV enable and tick the resistance check, I and II
    // disable and clear it.
    struct TCasoClasse {
        int classe;
        bool resistenza;
    };
    for (const auto c : {TCasoClasse{0, false}, TCasoClasse{1, false}, TCasoClasse{2, true}, TCasoClasse{3, true}}) {
        TPannelliOvrum p = PannelliIniziali();
        p.Spunte["CheckBox28"] = !c.resistenza;
        p.Indici["RadioGroup5"] = c.classe;
        RadioGroup5Click(p);
        EXPECT_EQ(p.Spunta("CheckBox28"), c.resistenza) << c.classe;
        EXPECT_EQ(p.Abilitato("CheckBox28"), c.resistenza) << c.classe;
    }
    // Structure type: the lists of its material, the first building type
    // chosen, the "Altro" text only for "Altro".
    for (int tipo = 0; tipo <= 5; ++tipo) {
        TPannelliOvrum p = PannelliIniziali();
        p.Indici["RadioGroup1"] = tipo;
        RadioGroup1Click(p, 2);
        const auto t = CaricaTipologieStrutturali(tipo, 2);
        EXPECT_EQ(p.VociDi("ListBox1"), t.edificio) << tipo;
        EXPECT_EQ(p.VociDi("ListBox9"), t.strutturale) << tipo;
        EXPECT_EQ(p.VociDi("ListBox8"), t.collasso) << tipo;
        EXPECT_EQ(p.Indice("ListBox1"), t.edificio.empty() ? -1 : 0) << tipo;
        EXPECT_EQ(p.Abilitato("Edit22"), tipo == 5) << tipo;
    }
    // "Esegui la verifica": the damage-limit controls follow it; the limit
    // value needs the second drift limit too.
    TPannelliOvrum p = PannelliIniziali();
    CheckBox6Click(p);
    for (const char* n : {"CheckBox28", "ComboBox2", "RichEdit23", "Edit37"}) EXPECT_FALSE(p.Abilitato(n)) << n;
    p.Spunte["CheckBox6"] = true;
    p.Indici["ComboBox2"] = 0;
    CheckBox6Click(p);
    for (const char* n : {"CheckBox28", "ComboBox2", "RichEdit23"}) EXPECT_TRUE(p.Abilitato(n)) << n;
    EXPECT_FALSE(p.Abilitato("Edit37"));
    p.Indici["ComboBox2"] = 1;
    CheckBox6Click(p);
    EXPECT_TRUE(p.Abilitato("Edit37"));
}

TEST(GestoriPannelli, VerificheDiEsercizioAbilitanoILoroLimiti)
{
    // Each serviceability check box and the limit edits of its row: the
    // concrete factor, then the steel one; the deflection or crack limit.
    struct TRiga {
        const char* spunta;
        std::vector<const char*> limiti;
    };
    const std::vector<TRiga> righe{
        {"CheckBox20", {"EditEx4", "EditEx5"}},   {"CheckBox29", {"EditEx6"}},
        {"CheckBox8", {"EditEx9", "EditEx10"}},   {"CheckBox9", {"EditEx11"}},
        {"CheckBox10", {"EditEx12"}},             {"CheckBox11", {"EditEx13", "EditEx14"}},
        {"CheckBox12", {"EditEx15"}},             {"CheckBox14", {"EditEx16"}},
        {"CheckBox33", {"EditEx8", "EditEx17"}},  {"CheckBox16", {"EditEx19", "EditEx20"}},
        {"CheckBox17", {"EditEx21", "EditEx22"}}, {"CheckBox34", {"EditEx18", "EditEx23"}},
        {"CheckBox41", {"EditEx24"}},             {"CheckBox21", {"EditEx27", "EditEx28"}},
        {"CheckBox23", {"EditEx30"}},             {"CheckBox24", {"EditEx31", "EditEx32"}},
        {"CheckBox26", {"EditEx34"}},             {"CheckBox52", {"EditEx33", "EditEx37"}},
        {"CheckBox53", {"EditEx40"}},             {"CheckBox44", {"EditEx58", "EditEx59"}},
        {"CheckBox45", {"EditEx60"}},             {"CheckBox46", {"EditEx61", "EditEx62"}},
        {"CheckBox47", {"EditEx63"}},             {"CheckBox51", {"EditEx26", "EditEx29"}},
        {"CheckBox42", {"EditEx54", "EditEx55"}}, {"CheckBox43", {"EditEx56", "EditEx57"}},
    };
    ASSERT_EQ(SpunteVerificheSLE().size(), righe.size());
    for (const auto& r : righe) {
        TPannelliOvrum p = PannelliIniziali();
        // Every edit off first: a tick must enable its row's and no other.
        for (const auto& q : righe)
            for (const char* e : q.limiti) p.Abilitati[e] = false;
        p.Spunte[r.spunta] = true;
        ASSERT_TRUE(SpuntaVerificaSLE(p, r.spunta)) << r.spunta;
        for (const auto& q : righe)
            for (const char* e : q.limiti) EXPECT_EQ(p.Abilitato(e), q.spunta == r.spunta) << r.spunta << " " << e;
        p.Spunte[r.spunta] = false;
        SpuntaVerificaSLE(p, r.spunta);
        for (const char* e : r.limiti) EXPECT_FALSE(p.Abilitato(e)) << r.spunta << " " << e;
    }
    TPannelliOvrum p = PannelliIniziali();
    EXPECT_FALSE(SpuntaVerificaSLE(p, "CheckBox6"));
    // A report read back shows its limits enabled as its ticks say.
    auto r = std::make_unique<TOvrum>();
    p.Spunte["CheckBox41"] = true;
    p.Spunte["CheckBox53"] = false;
    EditToVar(p, *r);
    TPannelliOvrum q = PannelliIniziali();
    VarToEdit(*r, TEditoriRelazione{}, q);
    EXPECT_EQ(q.Abilitato("EditEx24"), q.Spunta("CheckBox41"));
    EXPECT_EQ(q.Abilitato("EditEx40"), q.Spunta("CheckBox53"));
}

TEST(GestoriPannelli, VitaNominaleAnalisiELimiteDiDanno)
{
    // Nominal life by the kind of work (riferimenti/gestori_pannelli.py).
    const std::vector<std::pair<int, const char*>> vite{{0, "10"}, {1, "50"}, {2, "100"}};
    for (const auto& [tipo, anni] : vite) {
        TPannelliOvrum p = PannelliIniziali();
        p.Indici["RadioGroup4"] = tipo;
        RadioGroup4Click(p);
        EXPECT_EQ(p.Testo("EditEx1"), anni) << tipo;
        auto r = std::make_unique<TOvrum>();
        EditToVar(p, *r);
        EXPECT_EQ(r->Vita.Valore, std::atoi(anni)) << tipo;
    }
    // The analysis panel: which choices are open for each kind of structure;
    // the masonry discretisation only for the non-linear static analysis,
    // the one the record keeps it for.
    struct TAnalisi {
        bool telai, muratura;
        int analisi;
        bool r7, r9, r10;
    };
    for (const auto& c : {TAnalisi{true, false, 2, true, false, false}, TAnalisi{false, true, 0, false, true, false},
                          TAnalisi{false, true, 1, false, true, false}, TAnalisi{false, true, 2, false, true, true},
                          TAnalisi{false, true, -1, false, true, false}}) {
        TPannelliOvrum p = PannelliIniziali();
        p.Spunte["RadioButton1"] = c.telai;
        p.Spunte["RadioButton2"] = c.muratura;
        p.Indici["RadioGroup9"] = c.analisi;
        TipoAnalisiClick(p);
        EXPECT_EQ(p.Abilitato("RadioGroup7"), c.r7) << c.analisi;
        EXPECT_EQ(p.Abilitato("RadioGroup8"), c.r7) << c.analisi;
        EXPECT_EQ(p.Abilitato("RadioGroup9"), c.r9) << c.analisi;
        EXPECT_EQ(p.Abilitato("RadioGroup10"), c.r10) << c.analisi;
    }
    // The drift limit of each kind of infill under each code, typed by the
    // user only for infills designed not to be damaged.
    struct TLimite {
        vantor::TNormativa norma;
        int voce;
        const char* limite;
        bool digitato;
    };
    using N = vantor::TNormativa;
    const std::vector<TLimite> limiti{
        {N::DM2008, 0, "5", false}, {N::DM2008, 1, "10", true},  {N::DM2008, 2, "3", false},
        {N::DM2008, 3, "4", false}, {N::DM2018, 0, "5", false},  {N::DM2018, 1, "7.5", false},
        {N::DM2018, 2, "10", true}, {N::DM2018, 3, "2", false},  {N::DM2018, 4, "3", false},
    };
    for (const auto& l : limiti) {
        TPannelliOvrum p = PannelliIniziali();
        std::vector<std::string> voci;
        for (const auto& v : VociValoreLimiteSLD(l.norma)) voci.push_back(v.testo);
        p.Voci["ComboBox2"] = voci;
        p.Indici["ComboBox2"] = l.voce;
        p.Testi["Edit37"] = "8";
        // Not ticked: the limit is still set and, where typed, open.
        ComboBox2Change(p, l.norma);
        EXPECT_EQ(p.Testo("Edit37"), l.limite) << static_cast<int>(l.norma) << " " << l.voce;
        EXPECT_EQ(p.Abilitato("Edit37"), l.digitato) << static_cast<int>(l.norma) << " " << l.voce;
        p.Spunte["CheckBox6"] = true;
        CheckBox6Click(p);
        EXPECT_EQ(p.Abilitato("Edit37"), l.digitato) << static_cast<int>(l.norma) << " " << l.voce;
        auto r = std::make_unique<TOvrum>();
        r->normativa = l.norma;
        EditToVar(p, *r);
        EXPECT_EQ(r->SLD.ValLim, l.limite);
        EXPECT_EQ(r->SLD.IndiceTamp, l.limite);
    }
    // The infills' pages follow their count; each is renamed by its own
    // button (an empty name changes nothing).
    for (int n = 1; n <= 5; ++n) {
        TPannelliOvrum p = PannelliIniziali();
        p.Indici["SpinEdit5"] = n;
        SpinEdit5Change(p);
        for (int k = 1; k < 5; ++k)
            EXPECT_EQ(p.Visibili[PagineTamponamenti[static_cast<std::size_t>(k)]], k < n) << n << " " << k;
    }
    TPannelliOvrum p = PannelliIniziali();
    EXPECT_TRUE(RinominaTamponamento(p, "TabSheet80", "Laterizio forato"));
    EXPECT_FALSE(RinominaTamponamento(p, "TabSheet71", ""));
    EXPECT_FALSE(RinominaTamponamento(p, "TabSheet3", "x"));
    EXPECT_EQ(p.Testo("TabSheet71"), "Tamp2");
    EXPECT_EQ(p.Testo("TabSheet3"), PannelliIniziali().Testo("TabSheet3"));
    auto r = std::make_unique<TOvrum>();
    EditToVar(p, *r);
    EXPECT_EQ(r->SLD.NomeTamp[2], "Laterizio forato");
}

TEST(GestoriPannelli, ElenchiAllegatiESoggetti)
{
    // Columns: biaxial or uniaxial bending, never both nor neither.
    TPannelliOvrum p = PannelliIniziali();
    auto& pil = p.SpunteVoci["CheckListBox2"];
    pil.assign(p.VociDi("CheckListBox2").size(), false);
    ASSERT_GE(pil.size(), 3u);
    pil[0] = true;
    pil[2] = true;
    CheckListBox2ClickCheck(p, 0);
    EXPECT_EQ(p.SpunteDi("CheckListBox2")[1], false);
    p.SpunteVoci["CheckListBox2"][1] = true;
    CheckListBox2ClickCheck(p, 1);
    EXPECT_EQ(p.SpunteDi("CheckListBox2")[0], false);
    p.SpunteVoci["CheckListBox2"][1] = false;
    CheckListBox2ClickCheck(p, 1);
    EXPECT_EQ(p.SpunteDi("CheckListBox2")[0], true);
    CheckListBox2ClickCheck(p, 2); // another check: nothing else moves
    EXPECT_EQ(p.SpunteDi("CheckListBox2"), (std::vector<bool>{true, false, true, false, false, false, false}));

    // Attachments: the further list open only with "Altro"; added, renamed,
    // removed; the record keeps them and shows them again.
    p.SpunteVoci["CheckListBox15"] = std::vector<bool>(7, false);
    CheckListBox15Click(p);
    for (const char* n : {"ListBox7", "SpeedButton3", "SpeedButton35", "SpeedButton36"}) EXPECT_FALSE(p.Abilitato(n)) << n;
    p.SpunteVoci["CheckListBox15"][6] = true;
    CheckListBox15Click(p);
    for (const char* n : {"ListBox7", "SpeedButton3", "SpeedButton35", "SpeedButton36"}) EXPECT_TRUE(p.Abilitato(n)) << n;
    AggiungiAllegato(p, "Relazione geotecnica");
    AggiungiAllegato(p, "");
    AggiungiAllegato(p, "Computo");
    p.Indici["ListBox7"] = -1;
    EXPECT_FALSE(RinominaAllegato(p, "x"));
    EXPECT_FALSE(EliminaAllegato(p));
    p.Indici["ListBox7"] = 1;
    EXPECT_TRUE(RinominaAllegato(p, "Tavole"));
    p.Indici["ListBox7"] = 0;
    EXPECT_TRUE(EliminaAllegato(p));
    EXPECT_EQ(p.VociDi("ListBox7"), (std::vector<std::string>{"Tavole", "Computo"}));
    auto r = std::make_unique<TOvrum>();
    EditToVar(p, *r);
    EXPECT_EQ(r->Allegati.NumListaUtente, 2);
    TPannelliOvrum q = PannelliIniziali();
    VarToEdit(*r, TEditoriRelazione{}, q);
    EXPECT_EQ(q.VociDi("ListBox7"), (std::vector<std::string>{"Tavole", "Computo"}));
    EXPECT_TRUE(q.Abilitato("SpeedButton3"));

    // The designer's data onto the structural designer's and the works
    // director's pages; the client's page is never a target.
    p.Testi["Edit50"] = "Ing.";
    p.Testi["Edit5"] = "Maria Rossi";
    p.Testi["Edit6"] = "Via Roma 1";
    p.Testi["Edit14"] = "Lucca";
    p.Indici["ComboBox6"] = 7;
    p.Testi["Edit16"] = "0583 000000";
    EXPECT_TRUE(CopiaDatiProgettista(p, "TabSheet42"));
    EXPECT_TRUE(CopiaDatiProgettista(p, "TabSheet43"));
    EXPECT_FALSE(CopiaDatiProgettista(p, "TabSheet40"));
    EXPECT_FALSE(CopiaDatiProgettista(p, "TabSheet41"));
    for (const auto& [qual, nome, ind, citta, prov, tel] :
         {std::tuple{"Edit51", "Edit45", "Edit46", "Edit47", "ComboBox3", "Edit48"},
          std::tuple{"Edit52", "Edit17", "Edit18", "Edit19", "ComboBox7", "Edit21"}}) {
        EXPECT_EQ(p.Testo(qual), "Ing.");
        EXPECT_EQ(p.Testo(nome), "Maria Rossi");
        EXPECT_EQ(p.Testo(ind), "Via Roma 1");
        EXPECT_EQ(p.Testo(citta), "Lucca");
        EXPECT_EQ(p.Indice(prov), 7);
        EXPECT_EQ(p.Testo(tel), "0583 000000");
    }
    EXPECT_EQ(p.Testo("Edit4"), "");
    EditToVar(p, *r);
    EXPECT_EQ(r->Sogg.Calcolatore, "Maria Rossi");
    EXPECT_EQ(r->Sogg.Direttore, "Maria Rossi");

    // The project's seismic zone chosen again ("NO" stands for none).
    for (const auto& [zona, voce] : {std::pair{1, 1}, {3, 3}, {4, 4}, {0, -1}, {7, -1}}) {
        r->ZonaSismica = zona;
        p.Indici["cmbZona"] = 2;
        SpeedButton37Click(p, *r);
        EXPECT_EQ(p.Indice("cmbZona"), voce) << zona;
    }

    // The "altro" building type takes the name typed, which the record
    // keeps and shows again at its place.
    p.Indici["RadioGroup1"] = 0;
    RadioGroup1Click(p, 2);
    const int altro = static_cast<int>(p.VociDi("ListBox1").size()) - 1;
    p.Indici["ListBox1"] = 0;
    EXPECT_FALSE(VoceAltroScelta(p, "ListBox1"));
    EXPECT_FALSE(NomeVoceAltro(p, "ListBox1", "Telaio con setti"));
    p.Indici["ListBox1"] = altro;
    EXPECT_TRUE(VoceAltroScelta(p, "ListBox1"));
    EXPECT_FALSE(NomeVoceAltro(p, "ListBox1", ""));
    EXPECT_TRUE(NomeVoceAltro(p, "ListBox1", "Telaio con setti"));
    EXPECT_FALSE(VoceAltroScelta(p, "ListBox1"));
    EditToVar(p, *r);
    EXPECT_EQ(r->TipoCostr.TipoEdificio, "Telaio con setti");
    TPannelliOvrum t = PannelliIniziali();
    VarToEdit(*r, TEditoriRelazione{}, t);
    EXPECT_EQ(t.VoceScelta("ListBox1"), "Telaio con setti");
    auto r2 = std::make_unique<TOvrum>();
    EditToVar(t, *r2);
    EXPECT_EQ(r2->TipoCostr.TipoEdificio, "Telaio con setti");
}

TEST(GestoriPannelli, PagineDeiLivelliTengonoIlLoroTesto)
{
    TPannelliOvrum p = PannelliIniziali();
    auto r = std::make_unique<TOvrum>();
    // Three levels: the tabs take their default names.
    p.Indici["SpinEdit1"] = 3;
    CambiaNumeroPagine(p, *r, "SpinEdit1");
    ASSERT_EQ(p.VociDi("TabControl1"), (std::vector<std::string>{"Livello 1", "Livello 2", "Livello 3"}));
    p.Righe["RichEdit2"] = {"Fondazioni", "platea"};
    p.Testi["StaticText8"] = "liv1.bmp";
    LasciaScheda(p, *r, "TabControl1", 0);
    MostraScheda(p, *r, "TabControl1", 2);
    EXPECT_TRUE(p.Linee("RichEdit2").empty());
    EXPECT_EQ(p.Testo("StaticText8"), "...");
    p.Righe["RichEdit2"] = {"Copertura"};
    LasciaScheda(p, *r, "TabControl1", 2);
    MostraScheda(p, *r, "TabControl1", 0);
    EXPECT_EQ(p.Linee("RichEdit2"), (std::vector<std::string>{"Fondazioni", "platea"}));
    EXPECT_EQ(p.Testo("StaticText8"), "liv1.bmp");
    // The record then holds every level: the shown one from the controls,
    // the others from the pages left.
    EditToVar(p, *r);
    EXPECT_EQ(r->DescrGeom.NumeroLiv, 3);
    EXPECT_EQ(r->DescrGeom.NumLineeLiv, (vantor::TVetInteger{0, 2, 0, 1}));
    EXPECT_EQ(r->DescrGeom.Liv[0].Descr, (std::vector<std::string>{"Fondazioni", "platea", ""}));
    EXPECT_EQ(r->DescrGeom.Liv[2].Descr, (std::vector<std::string>{"Copertura", ""}));
    EXPECT_EQ(r->DescrGeom.Liv[0].Immagine, "liv1.bmp");
    EXPECT_EQ(r->DescrGeom.Liv[1].Immagine, "...");
    EXPECT_EQ(r->DescrGeom.Liv[2].NomeLiv, "Livello 3");
    // An imported report keeps its levels' names, even empty ones.
    r->Importato = true;
    p.NomiLivelli[2] = "";
    CambiaNumeroPagine(p, *r, "SpinEdit1");
    EXPECT_EQ(p.VociDi("TabControl1")[1], "");
    // Other views are named after their kind.
    r->DescrGeom.NomeAltro = "Dettagli";
    p.Indici["SpinEdit4"] = 2;
    CambiaNumeroPagine(p, *r, "SpinEdit4");
    EXPECT_EQ(p.VociDi("TabControl4"), (std::vector<std::string>{"Dettagli 1", "Dettagli 2"}));
}

TEST(DatiImportati, GruppiColoriERtf)
{
    // Two items imported, one missing, no error.
    TRegistroImportazione log;
    log.Aggiungi("Normativa");
    log.Aggiungi("Comune non importato perchè mancante o errato", TSegnalazione::TSeg_Warn);
    log.Aggiungi("Oggetto");
    const auto r = RigheDatiImportati(log, "/progetti/Casa.mvq");
    using C = TColoreRiga;
    const std::vector<TRigaDatiImportati> attese{
        {"### Dati importati da 'Casa.mvq' ###", true, false, C::Nero},
        {"Normativa", false, true, C::Verde},
        {"Oggetto", false, true, C::Verde},
        {"### Dati mancanti e da integrare ###", true, false, C::Nero},
        {"Comune non importato perchè mancante o errato", false, true, C::Fucsia},
        {"Inserire le immagini dei diagrammi (cap. \"Riassunto dei risultati\")", false, false, C::Fucsia},
        {"### Segnalazioni errori ###", true, false, C::Nero},
    };
    EXPECT_EQ(r, attese);
    EXPECT_EQ(TitoloDatiImportati("/progetti/Casa.mvq"), "Dati importati da 'Casa.mvq'");
    // Saved as RTF, read back by an independent reader.
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unrtf non installato";
    cartella_prova::TCartellaProva d;
    const fs::path f = d / "DatiImportati.rtf";
    std::ofstream(f, std::ios::binary) << RtfDatiImportati(r);
    const std::string testo = EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f WINDOWS-1252 -t UTF-8");
    EXPECT_NE(testo.find("Dati importati da 'Casa.mvq'"), std::string::npos) << testo;
    EXPECT_NE(testo.find("perchè mancante"), std::string::npos) << testo;
    EXPECT_NE(testo.find("### Segnalazioni errori ###"), std::string::npos) << testo;
    EXPECT_LT(testo.find("Normativa"), testo.find("### Dati mancanti"));
}

TEST(GestoriPannelli, AltreInterferenze)
{
    TPannelliOvrum p = PannelliIniziali();
    auto r = std::make_unique<TOvrum>();
    ASSERT_TRUE(InserisciInterferenza(p, *r, "Fibra ottica"));
    EXPECT_EQ(p.Indice("TabControl5"), 0);
    p.Righe["RichEdit18"] = {"Lungo il lato nord"};
    ASSERT_TRUE(InserisciInterferenza(p, *r, "Teleriscaldamento"));
    MostraScheda(p, *r, "TabControl5", 1);
    EXPECT_TRUE(p.Linee("RichEdit18").empty());
    p.Righe["RichEdit18"] = {"Sotto il cortile"};
    RinominaInterferenza(p, "Rete di teleriscaldamento");
    // The first removed: the second keeps its name and text and is shown.
    LasciaScheda(p, *r, "TabControl5", 1);
    p.Indici["TabControl5"] = 0;
    MostraScheda(p, *r, "TabControl5", 0);
    EliminaInterferenza(p, *r);
    EXPECT_EQ(p.VociDi("TabControl5"), (std::vector<std::string>{"Rete di teleriscaldamento"}));
    EXPECT_EQ(p.Linee("RichEdit18"), (std::vector<std::string>{"Sotto il cortile"}));
    EditToVar(p, *r);
    EXPECT_EQ(r->Inter.NumInterf, 1);
    EXPECT_EQ(r->Inter.Interf[0].NomeInterf, "Rete di teleriscaldamento");
    EXPECT_EQ(r->Inter.Interf[0].Descr, (std::vector<std::string>{"Sotto il cortile", ""}));
    // At most 30.
    for (int i = 1; i < MaxInterferenze; ++i) ASSERT_TRUE(InserisciInterferenza(p, *r, "I" + std::to_string(i)));
    EXPECT_FALSE(InserisciInterferenza(p, *r, "Una di troppo"));
    EXPECT_EQ(p.VociDi("TabControl5").size(), 30u);
    // The last removed leaves no page and no text.
    TPannelliOvrum q = PannelliIniziali();
    ASSERT_TRUE(InserisciInterferenza(q, *r, "Sola"));
    EliminaInterferenza(q, *r);
    EXPECT_TRUE(q.VociDi("TabControl5").empty());
    EXPECT_EQ(q.Indice("TabControl5"), -1);
}

// A topic of 50 characters (accented letters one each) is kept; one of 51
// is refused with the reason, never cut.
TEST(ListaCompetenze, ArgomentoTroppoLungoRifiutato)
{
    std::string accentato;
    for (int i = 0; i < 50; ++i) accentato += "è";
    EXPECT_EQ(ArgomentoTroppoLungo(accentato), "");
    EXPECT_EQ(ArgomentoTroppoLungo(std::string(51, 'a')),
              "L'argomento ha 51 caratteri: la lista delle competenze ne conserva al più 50. Accorciarlo.");
}
