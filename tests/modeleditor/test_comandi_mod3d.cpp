// The editor's element kinds, pick codes and command tables, against the
// tables of the editor's design (not against the code's own lists).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "modeleditor/ModTel3D_DefTipi.h"
#include "modeleditor/UComandiMod3D.h"
#include "modeleditor/UStatoMod3D.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

using namespace modeleditor;
using enum TTipoElemMod3d;
using enum TBottoneMod3D;

// Encodes and decodes the smallest, the next, a middle and the largest number of each kind, from
// kind 1 up to the last before NumTipiElemMod3d.
TEST(CodiciSelezioneMod3D, AndataERitornoPerOgniTipo)
{
    for (int t = 1; t < NumTipiElemMod3d; ++t) {
        const auto tipo = static_cast<TTipoElemMod3d>(t);
        // Real floors are numbered from 0 and the other kinds from 1, so the range of legal
        // numbers starts one lower for them.
        const int primo = tipo == EM_NodoPianoReale ? 0 : 1;
        // The last value is the top of the range. Member 100000 gives 100000 + 2 x 100000 =
        // 300000, which plain division by 100000 would read as number 0 of kind 3; decoding must
        // still give back member 100000.
        for (int n : {primo, primo + 1, primo + 41, primo + 99999}) {
            const int32_t c = codificaIdRef(n, tipo);
            // Neither starting value is an expected result, so a decode that left its outputs
            // untouched would fail here.
            int32_t num = -7;
            TTipoElemMod3d k = EM_None;
            decodificaIdRef(c, num, k);
            EXPECT_EQ(num, n) << t;
            EXPECT_EQ(k, tipo) << t;
        }
    }
}

TEST(CodiciSelezioneMod3D, ValoriDiRiferimento)
{
    // code = number + kind x 100000; a real floor (from 0) adds 1.
    struct Caso { int num; TTipoElemMod3d tipo; int32_t codice; };
    // Traced by hand: real floor 2 gives 2 + 1 + 4 x 100000 = 400003, and infill 5 gives 5 + 13 x
    // 100000 = 1300005. These fixed figures catch a change made alike to encoding and decoding,
    // which the round trip would let through.
    const Caso casi[] = {{1, EM_Nodo, 100001}, {17, EM_Asta, 200017}, {0, EM_NodoPianoReale, 400001},
                         {2, EM_NodoPianoReale, 400003}, {100000, EM_Asta, 300000}, {5, EM_Tamponamento, 1300005}};
    for (const auto& c : casi)
        EXPECT_EQ(codificaIdRef(c.num, c.tipo), c.codice);
    // Code 0 stands for no element. Both outputs start at other values, so the decode has to
    // overwrite them.
    int32_t n = 1;
    TTipoElemMod3d t = EM_Asta;
    decodificaIdRef(0, n, t);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(t, EM_None);
}

TEST(CodiciSelezioneMod3D, OltreCentomilaElementiErroreItaliano)
{
    // Caught by hand because the wording is checked as well as the type. FAIL() returns from the
    // test rather than throwing, so the catch below can't swallow it.
    try {
        codificaIdRef(100001, EM_Asta);
        FAIL() << "nessun errore";
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("al massimo 100000 elementi per tipo"), std::string::npos) << e.what();
    }
    // The added 1 lowers a real floor's limit to 99999: number 100000 would become 500001, the
    // code of number 1 of kind 5. Number 0 is refused for kinds counted from 1, since member 0
    // would give 200000, the code of node 100000.
    EXPECT_THROW(codificaIdRef(100000, EM_NodoPianoReale), vantor::EMovra);
    EXPECT_THROW(codificaIdRef(0, EM_Nodo), vantor::EMovra);
}

TEST(TipiElemMod3D, InsiemiECodiciDelModello)
{
    for (auto t : {EM_SolaioMaglia, EM_SolaioPannelloDx, EM_SolaioPannelloSx, EM_BalconeDx, EM_BalconeSx}) {
        EXPECT_TRUE(ElemSolaiBalconi.Contiene(t));
        EXPECT_TRUE(ElemBidimensionali.Contiene(t));
    }
    // These are surfaces too, but must stay out of the floor and balcony set.
    for (auto t : {EM_Muro, EM_Platea, EM_Tamponamento})
        EXPECT_TRUE(ElemBidimensionali.Contiene(t) && !ElemSolaiBalconi.Contiene(t));
    EXPECT_FALSE(ElemBidimensionali.Contiene(EM_Nodo));
    // Equality of the whole set fails on an extra kind as well as on a missing one. The inner
    // parentheses keep the commas of the braces from splitting the macro's arguments.
    EXPECT_TRUE(ElemVincoliEsterni == (TSetTipoElemMod3d{EM_Nodo, EM_Muro, EM_Platea}));
    struct Caso { TTipoElemMod3d t; int evento, copia; };
    // The two codes are separate numberings: 11 is the event of a node but the copy code of a
    // Platea. Kinds may share an event and still differ in the copy code, as the floor panels
    // (18), balconies (16) and infills (19) do under event 19.
    const Caso casi[] = {{EM_Nodo, 11, 15}, {EM_Asta, 12, 14}, {EM_NodoMaster, 11, 0}, {EM_NodoPianoReale, 11, 0},
                         {EM_Muro, 13, 4}, {EM_Platea, 17, 11}, {EM_SolaioMaglia, 16, 13}, {EM_SolaioPannelloDx, 19, 18},
                         {EM_SolaioPannelloSx, 19, 18}, {EM_BalconeDx, 19, 16}, {EM_BalconeSx, 19, 16},
                         {EM_Tamponamento, 19, 19}, {EM_None, 0, 0}, {EM_PianoNodoAsta, 0, 0}};
    for (const auto& c : casi) {
        EXPECT_EQ(tipoElemEventoModifica(c.t), c.evento) << static_cast<int>(c.t);
        EXPECT_EQ(tipoElemCopiaProprieta(c.t), c.copia) << static_cast<int>(c.t);
    }
}

// One row per kind x command of the design's tables: enabled, accepted
// kinds, the panel's operating function (a = none set) and the prompt.
TEST(ComandiMod3D, TabellaTipiPerComando)
{
    const TSetTipoElemMod3d N{EM_Nodo}, A{EM_Asta};
    // An empty optional: the row expects the command to leave the operating function unset, which
    // is not the same as a function of zeros.
    const std::optional<TFunzioneOperativa> no;
    struct Caso {
        TBottoneMod3D tipo, comando;
        bool abilitato;
        TSetTipoElemMod3d cerca;
        std::optional<TFunzioneOperativa> funzione;
        const char* prompt;
    };
    // An empty prompt marks a row whose pair has no setting at all, and its kinds and function are
    // then not compared. This is independent of the enabled flag: the purlins'
    // TB_InserisciCerniereArc is enabled and still has no setting.
    const Caso casi[] = {
        {TB_Nodi, TB_Introduci, true, A, no, "Indicare l'asta da spezzare"},
        {TB_Aste, TB_Introduci, true, N, TFunzioneOperativa{3, 1000, 1}, "Indicare i nodi estremi di ciascuna asta. Cliccare con il destro per terminare"},
        {TB_Mensole, TB_Introduci, true, N, TFunzioneOperativa{3, 2, 2}, "Indicare due nodi per definire la direzione della mensola"},
        {TB_Arcarecci, TB_Introduci, true, A, TFunzioneOperativa{3, 1000, 2}, "Indicare due travature reticolari"},
        {TB_VincEst, TB_Introduci, true, ElemVincoliEsterni, no, "Impostare i valori dei vincoli quindi indicare i nodi o le piastre da modificare"},
        {TB_Molle, TB_Introduci, true, N, no, "Impostare i valori delle Molle quindi indicare i nodi da modificare"},
        {TB_MasseNodali, TB_Introduci, true, N, no, "Impostare i valori delle masse quindi indicare i nodi da modificare"},
        {TB_CarichiRipPiastre, TB_Introduci, true, ElemBidimensionali, no, "Indicare l'elemento bidimensionale al quale assegnare i carichi"},
        {TB_PuntoControllo, TB_Introduci, true, TSetTipoElemMod3d{EM_Nodo, EM_NodoPianoReale}, TFunzioneOperativa{1, 1, 1}, "Selezionare un nodo della struttura o il baricentro delle masse di un piano"},
        {TB_Nodi, TB_Cancella, true, N, no, "Indicare il nodo da cancellare"},
        {TB_Mensole, TB_Modifica, false, {}, no, ""},
        {TB_Mensole, TB_Cancella, false, {}, no, ""},
        {TB_Master, TB_Cancella, true, TSetTipoElemMod3d{EM_Nodo, EM_NodoMaster}, no, "Selezionare un nodo slave oppure un nodo master per liberare tutti gli slave associati"},
        {TB_PianiReali, TB_Modifica, true, TSetTipoElemMod3d{EM_Nodo, EM_NodoPianoReale}, TFunzioneOperativa{3, 1000, 2}, "Selezionare il nodo piano reale quindi i nodi da assegnare a tale piano reale"},
        {TB_CarichiCon, TB_Modifica, true, N, no, "Scegliere la condizione di carico desiderata, quindi indicare i nodi sui quali modificare le forze"},
        {TB_MasseNodali, TB_Cancella, true, N, no, "Indicare i nodi o le piastre sui quali cancellare le masse"},
        {TB_Ferri, TB_Modifica, false, {}, no, ""},
        {TB_Aste, TB_Modifica_Mul, true, A, TFunzioneOperativa{2, 1, 1}, "Racchiudere in una finestra le aste da modificare"},
        {TB_Aste, TB_Introduci_Mul, false, {}, no, ""},
        {TB_Nodi, TB_Cancella_Mul, true, N, TFunzioneOperativa{2, 1, 1}, "Racchiudere in una finestra i nodi da cancellare"},
        {TB_Master, TB_Modifica_Mul, true, TSetTipoElemMod3d{EM_Nodo, EM_NodoMaster}, TFunzioneOperativa{2, 1, 1}, "Racchiudere in una finestra il nodo master e gli slave da assegnare a tale master"},
        {TB_Ferri, TB_Cancella_Mul, true, A, TFunzioneOperativa{2, 1, 1}, "Racchiudere in una finestra le aste sulla quali cancellare l'armatura"},
        {TB_Molle, TB_Introduci_Mul, true, N, TFunzioneOperativa{2, 1, 1}, "Impostare i valori quindi racchiudere in una finestra i nodi ai quali assegnare le Molle"},
        {TB_Nodi, TB_CopiaProprieta, true, N, TFunzioneOperativa{3, 1, 1}, "Indicare l'elemento sorgente"},
        {TB_CarichiRipPiastre, TB_CopiaProprieta_Mul, true, ElemBidimensionali, TFunzioneOperativa{3, 1, 1}, "Indicare l'elemento sorgente"},
        {TB_VincEst, TB_CopiaProprieta, false, {}, no, ""},
        {TB_Nodi, TB_SpezzaAstaMultiplo, true, A, no, "Indicare l'asta da spezzare"},
        {TB_Aste, TB_SpezzaAstaMultiplo, false, {}, no, ""},
        {TB_PianiReali, TB_FondiPianiReali, true, TSetTipoElemMod3d{EM_NodoPianoReale}, TFunzioneOperativa{3, 1000, 1}, "Indicare i piani reali da fondere"},
        {TB_CarichiRipAste, TB_CaricoDaArea, true, A, TFunzioneOperativa{3, 1000, 2}, "Indicare le aste da caricare"},
        {TB_Aste, TB_VisRisultati, true, A, no, "Indicare un'asta per visualizzare i risultati di calcolo"},
        {TB_Aste, TB_Disallinea, true, A, TFunzioneOperativa{1, 1, 1}, "Cliccare sull'elemento da modificare"},
        {TB_Arcarecci, TB_InserisciCerniereArc, true, {}, no, ""},
        {TB_Aste, TB_CancellaCerniereArc, false, {}, no, ""},
    };
    for (const auto& c : casi) {
        // All rows fail on the same source lines, so the trace tells which kind and command was
        // being checked.
        SCOPED_TRACE(NomeBottone(c.tipo) + " " + NomeBottone(c.comando));
        // The command goes first and the kind second, the reverse of the row's own order. Both are
        // TBottoneMod3D, so swapped arguments would still compile.
        EXPECT_EQ(ComandoAbilitato(c.comando, c.tipo), c.abilitato);
        const auto imp = ImpostazioneComando(c.comando, c.tipo);
        if (!c.prompt[0]) {
            EXPECT_FALSE(imp.has_value());
            continue;
        }
        // Must come before the dereferences below. It ends the whole test, so the rows after a
        // missing setting are not checked.
        ASSERT_TRUE(imp.has_value());
        EXPECT_TRUE(imp->Cerca == c.cerca);
        // Compares two optionals: a row with no function matches only an unset one, and a row with
        // three numbers only a function that is set and equal.
        EXPECT_EQ(imp->Funzione, c.funzione);
        EXPECT_EQ(imp->Prompt, c.prompt);
    }
}

TEST(ComandiMod3D, SuggerimentiDeiBottoni)
{
    EXPECT_EQ(HintBottone(TB_VincEst), "Vincoli esterni e cedimenti vincolari");
    EXPECT_EQ(HintBottone(TB_CopiaProprieta), "Copia proprietà");
    EXPECT_EQ(HintBottone(TB_Cancella_Mul), "Cancella multiplo");
    // The second argument changes only the text of the hint; the button is the same one as in the
    // line above.
    EXPECT_EQ(HintBottone(TB_Cancella_Mul, true), "Cancella multiplo (slave)");
    EXPECT_EQ(ContestoAiutoTipo(TB_PianiReali), 10005);
    EXPECT_EQ(ContestoAiutoTipo(TB_Tipologie), -1);
}

TEST(ComandiMod3D, BottoniPerTipoDiModello)
{
    // Only TipoInput is set, so what is checked below follows from that field and the defaults of
    // the others.
    TDatiConfigurazione f;
    f.TipoInput = 2;
    const auto c = configuraComandi(f);
    for (auto b : {TB_Nodi, TB_Aste, TB_Mensole, TB_Controventi, TB_Arcarecci, TB_Master, TB_MasseNodali, TB_Ferri, TB_FrpCls,
                   TB_Acciaio, TB_CAM, TB_FrpMur, TB_PianiReali, TB_Pretens, TB_AllineaQuote, TB_PuntoControllo})
        EXPECT_FALSE(c.V(b)) << NomeBottone(b);
    EXPECT_TRUE(c.V(TB_VincEst));
    TDatiConfigurazione mu;
    mu.TipoInput = 1;
    mu.MuratureNoDurisol = false;
    const auto d = configuraComandi(mu);
    for (auto b : {TB_VincEst, TB_Molle, TB_Coppie, TB_CarichiRipPiastre})
        EXPECT_TRUE(d.V(b)) << NomeBottone(b);
    EXPECT_FALSE(d.V(TB_Ferri));
    EXPECT_FALSE(d.V(TB_PianiReali));
    // TipoInput keeps its default here. The flags for Ferri, FrpCls and Cam are turned on, while
    // nothing is set for Acciaio, whose button is expected to stay out.
    TDatiConfigurazione t;
    t.TipoAnalisi = 2;
    t.FerriDisponibili = true;
    t.FrpCls = true;
    t.Cam = true;
    const auto e = configuraComandi(t);
    EXPECT_TRUE(e.A(TB_PuntoControllo));
    EXPECT_TRUE(e.V(TB_Ferri) && e.A(TB_Ferri) && e.A(TB_FrpCls) && e.A(TB_CAM));
    EXPECT_FALSE(e.V(TB_Acciaio));
    // The counterpart of the check on t: with a default configuration the control point gives the
    // opposite answer, so it depends on the fields set in t.
    EXPECT_FALSE(configuraComandi(TDatiConfigurazione{}).A(TB_PuntoControllo));
    TDatiConfigurazione x;
    x.TipoInput = 5;
    // An input type outside the foreseen ones must throw rather than fall back on some default set
    // of buttons. The message is compared whole, not by a part of it.
    try {
        configuraComandi(x);
        FAIL();
    } catch (const vantor::EMovra& err) {
        EXPECT_STREQ(err.what(), "Tipo di input non previsto per la modellazione telai");
    }
}

namespace {
// Puts scripted dialogs in place for the life of the object and gives the earlier ones back at its
// end, so that answers and messages do not pass from one test to the next. The installed dialogs
// are owned elsewhere; d only points at them, to set answers and read what was shown, and must not
// be used after the object is gone.
struct DialoghiDiProva {
    vantor::TDialoghiScriptati* d;
    std::unique_ptr<vantor::Dialoghi> prima;
    DialoghiDiProva()
    {
        auto p = std::make_unique<vantor::TDialoghiScriptati>();
        // Taken before the move, which leaves p empty.
        d = p.get();
        prima = vantor::InstallaDialoghi(std::move(p));
    }
    ~DialoghiDiProva() { vantor::InstallaDialoghi(std::move(prima)); }
};
} // namespace

TEST(StatoMod3D, SceltaDelTipoAvviaIntroduci)
{
    nubrel::TInputMovra m;
    TStatoMod3D s;
    s.Apri(m);
    s.azzeraInterfaccia();
    EXPECT_FALSE(s.tipoAttivo().has_value());
    EXPECT_FALSE(s.Attivo(TB_Introduci));
    // A click is played in two steps, the button put down and then its handler called, because the
    // handler does not get the button's state as an argument.
    s.ImpostaGiu(TB_Nodi, true);
    s.TBBarraVertClick(TB_Nodi);
    // Nobody pressed Introduci: choosing a kind starts it.
    EXPECT_TRUE(s.Giu(TB_Introduci));
    // A click splits a member: the pick takes members, not nodes.
    EXPECT_TRUE(s.Cerca == TSetTipoElemMod3d{EM_Asta});
    EXPECT_EQ(s.Messaggio, "Indicare l'asta da spezzare");
    EXPECT_EQ(s.ContestoAiuto, 64);
    EXPECT_TRUE(s.Attivo(TB_SpezzaAstaMultiplo));
    EXPECT_FALSE(s.Attivo(TB_FondiPianiReali));
    // The command bar follows the kind.
    s.ImpostaGiu(TB_Aste, true);
    s.TBBarraVertClick(TB_Aste);
    // The test never lifts TB_Nodi, so the click on another kind has to release it.
    EXPECT_FALSE(s.Giu(TB_Nodi));
    // The same three numbers as the row for TB_Aste and TB_Introduci in the command table test,
    // here reached through the click.
    EXPECT_EQ(s.Funzione, (TFunzioneOperativa{3, 1000, 1}));
    EXPECT_EQ(s.FrameMostrato, "FrameAste");
    // A right click outside a temporary phase ends the command.
    EXPECT_TRUE(s.TerminaFunzioneOperativa());
    EXPECT_FALSE(s.comandoAttivo().has_value());
    // Tipologie acts as a command: no kind stays down; with no section-type
    // window handed to the editor it says where the types are edited.
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    // Valid only while these dialogs are installed; the checks through it must stay above the line
    // that puts the earlier ones back.
    auto* visti = d.get();
    auto precedenti = vantor::InstallaDialoghi(std::move(d));
    s.ImpostaGiu(TB_Tipologie, true);
    s.TBBarraVertClick(TB_Tipologie);
    EXPECT_FALSE(s.tipoAttivo().has_value());
    EXPECT_TRUE(visti->HaMostrato("Le tipologie delle sezioni si modificano dal pannello \"Sezioni\""));
    int aperto = 0;
    // With a handler set, the same click calls it instead of showing the message. The count of
    // messages is still 1 afterwards, the one from the first click.
    s.ApriEditorTipologie = [&] { ++aperto; };
    s.ImpostaGiu(TB_Tipologie, true);
    s.TBBarraVertClick(TB_Tipologie);
    EXPECT_EQ(aperto, 1);
    EXPECT_EQ(visti->mostrati.size(), 1u);
    // Restored by hand, so the checks above are EXPECTs, which carry on after a failure. An ASSERT
    // that failed would return first and leave the scripted dialogs to the tests that follow.
    vantor::InstallaDialoghi(std::move(precedenti));
}

TEST(StatoMod3D, CoppieSenzaAzioniUtenteRilasciaIlTipo)
{
    DialoghiDiProva d;
    // The answer has to be ready before the click, which asks its question while it is being
    // handled.
    d.d->risposte = {vantor::TRisposta::No};
    nubrel::TInputMovra m;
    TStatoMod3D s;
    s.Apri(m);
    s.ImpostaGiu(TB_Coppie, true);
    s.TBBarraVertClick(TB_Coppie);
    EXPECT_TRUE(d.d->HaMostrato("Per inserire un carico concentrato, una coppia nodale o un carico ripartito"));
    EXPECT_FALSE(s.Giu(TB_Coppie));
    // After the No, the kind is released and the commands that work on a kind must be disabled
    // with it. Buttons of the bar outside that group are not checked.
    for (auto b : BottoniBarraComandi())
        if (eComandoDelGruppo(b)) {
            EXPECT_FALSE(s.Attivo(b)) << NomeBottone(b);
        }
}

TEST(StatoMod3D, NuovoArchivioAzzeraLEditor)
{
    nubrel::TInputMovra m;
    TStatoMod3D s;
    s.Apri(m);
    s.ImpostaGiu(TB_Aste, true);
    s.TBBarraVertClick(TB_Aste);
    s.aggiungiSelezione(EM_None, 0);
    // No button is touched after this event: handling it must by itself release the member kind,
    // empty the selection and disable Introduci.
    s.aggiorna(nubrel::GetEventoModifica_Info(33, 14));
    EXPECT_FALSE(s.tipoAttivo().has_value());
    EXPECT_EQ(s.NumSel(), 0);
    EXPECT_FALSE(s.Attivo(TB_Introduci));
}

TEST(StatoMod3D, ConfermaPuntoEFormaDelCursore)
{
    // No model is opened: confirming a pick and choosing the cursor shape must work without one.
    TStatoMod3D s;
    s.ImpostaGiu(TB_CaricoDaArea, true);
    // Codes of kind 2, so members 1, 2 and 3. They must be kept in the order they were picked.
    for (int c : {200001, 200002, 200003})
        s.Panel3D1ConfermaPunto(c);
    EXPECT_EQ(s.VettIdRef_CaricoDaArea, (std::vector<int>{200001, 200002, 200003}));
    s.ImpostaGiu(TB_CaricoDaArea, false);
    // With the button up, the pick is not added, and the three gathered before must be gone too,
    // so a later area load can't start from old members.
    s.Panel3D1ConfermaPunto(200004);
    EXPECT_TRUE(s.VettIdRef_CaricoDaArea.empty());
    // No value means that the state asks for no special cursor. In the second phase of the
    // property copy there is one in both cases, 9 or 8 by the argument.
    EXPECT_FALSE(s.Panel3D1FormaMouse(true).has_value());
    s.CopiaProprietaFase2 = true;
    EXPECT_EQ(s.Panel3D1FormaMouse(true), 9);
    EXPECT_EQ(s.Panel3D1FormaMouse(false), 8);
}

// Whatever frame a kind and a command of the group open, the side panel
// names it by its Italian caption, never by the frame's internal name
// ("FrameCarVert" is shown as "Carichi ripartiti sulle aste").
TEST(StatoMod3D, OgniFrameHaIlSuoTitoloItaliano)
{
    // Must be declared before the loops: starting some commands raises a message, as the Coppie
    // kind does, and the scripted dialogs take it.
    DialoghiDiProva d;
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    TStatoMod3D s;
    s.Apri(m);
    std::set<std::string> visti;
    for (auto k : BottoniBarraTipi())
        for (auto c : BottoniBarraComandi()) {
            // Pairs the command table disables are skipped, since a user can't start them.
            if (!eComandoDelGruppo(c) || !ComandoAbilitato(c, k))
                continue;
            // One state serves all the pairs, so each round first lifts every kind and every
            // command of the group. Otherwise the buttons of the previous pair would still be down
            // when the command starts.
            for (auto b : BottoniBarraTipi())
                s.ImpostaGiu(b, false);
            for (auto b : BottoniBarraComandi())
                if (eComandoDelGruppo(b))
                    s.ImpostaGiu(b, false);
            s.ImpostaGiu(k, true);
            s.ImpostaGiu(c, true);
            s.inizializzaComando();
            // Some pairs show no frame, and so have no title to check.
            if (s.FrameMostrato.empty())
                continue;
            visti.insert(s.FrameMostrato);
            const std::string t = s.TitoloFrameMostrato();
            EXPECT_FALSE(t.empty()) << NomeBottone(k) << " " << NomeBottone(c) << ": " << s.FrameMostrato;
            EXPECT_EQ(t.find("Frame"), std::string::npos) << t;
        }
    // Guards the loop above, which would pass without checking anything if no pair opened a frame.
    // A new frame is covered by the loop even if it is not named here.
    for (const char* f : {"FrameAste", "FrameCarVert", "FrameCarPiastre", "FrameForzNod", "FrameCoppie", "FrameMolle",
                          "FramePretens", "FrameVincEst", "FrameVincInt", "FrameArcarecci"})
        EXPECT_TRUE(visti.count(f)) << f;
    // Set by hand, with no command started: the title must follow from the frame's name.
    s.FrameMostrato = "FrameCarVert";
    EXPECT_EQ(s.TitoloFrameMostrato(), "Carichi ripartiti sulle aste");
}
