/*
 * Holds the tables of the report's chapters and the logic over them: completion images for the
 * tree, and the placing and sliding of panels. The position of a node in NodiCapitoli is its
 * number throughout, so the node numbers written out in the functions depend on that table's
 * order. IconaPannelloCompilato turns the panels and the record into images in a TStatoAlbero that
 * carries over from one call to the next. For the panels, SelezionaCapitolo or ComandoCapitolo
 * picks PanCorr and PanID and sets the timer flag, then repeated calls to PassoScorrimento move
 * the two until the new one arrives. State is passed in by the caller; the only statics are the
 * constant tables.
 */
#include "modules/ovrum/UOvrumCapitoli.h"

#include <algorithm>

namespace ovrum {

// A parent is given by its index in this same table, and its first child is the very next entry;
// AlberoEspanso relies on that. A parent carries the panel and context of its first child, so
// nodes 17, 18 and 19 all show Pan_ELCA_SLU. Inserting a node shifts the later ones: the parent
// indexes here, NodiPadre, the menu table and the node numbers in IconaPannelloCompilato must move
// with it.
const std::array<TNodoCapitolo, NumNodiCapitoli>& NodiCapitoli()
{
    static const std::array<TNodoCapitolo, NumNodiCapitoli> n{{
        {"Oggetto", -1, "Pan_Oggetto", 1, ""},
        {"Soggetti interessati", -1, "Pan_Sogg", 3, "PageControl16"},
        {"Localizzazione", -1, "Pan_Loc", 2, ""},
        {"Tipologia della costruzione", -1, "Pan_TipCostr", 7, ""},
        {"Descrizione geometrica", -1, "Pan_DescrGeomLiv", 8, ""},
        {"Livelli", 4, "Pan_DescrGeomLiv", 8, ""},
        {"Prospetti", 4, "Pan_DescrGeomProsp", 9, ""},
        {"Sezioni, Assonometrie, Altro", 4, "Pan_DescrGeomAltro", 10, "PageControl2"},
        {"Confini", -1, "Pan_Conf", 13, ""},
        {"Interferenze", -1, "Pan_Interf", 14, ""},
        {"Caratteristiche geologiche e del sito", -1, "Pan_CarGeo", 16, ""},
        {"Normative di riferimento", -1, "Pan_Norm", 1001, ""},
        {"Descrizione modello strutturale", -1, "Pan_ModStrutt", 1002, ""},
        {"Caratteristiche dei materiali", -1, "Pan_CarMat", 17, "PageControl15"},
        {"Vita nominale", -1, "Pan_Vita", 21, ""},
        {"Classe d'uso", -1, "Pan_ClasseCostr", 22, ""},
        {"Azioni sulla struttura", -1, "Pan_AzStrut", 23, "PageControl5"},
        {"Stati limite e prestazioni attese di esercizio", -1, "Pan_ELCA_SLU", 28, ""},
        {"Elementi in c.a.", 17, "Pan_ELCA_SLU", 28, ""},
        {"SLU", 18, "Pan_ELCA_SLU", 28, ""},
        {"SLE", 18, "Pan_ELCA_SLE", 29, ""},
        {"Elementi in acciaio", 17, "Pan_ELAcc_SLU", 30, ""},
        {"Verifiche", 21, "Pan_ELAcc_SLU", 30, ""},
        {"Elementi in legno", 17, "Pan_ELLegno_SLU", 32, ""},
        {"Verifiche", 23, "Pan_ELLegno_SLU", 32, ""},
        {"Elementi in muratura", 17, "Pan_ELMur_SLU", 34, ""},
        {"SLU", 25, "Pan_ELMur_SLU", 34, ""},
        {"Elementi in muratura armata", 17, "Pan_ELMurArm_SLU", 35, ""},
        {"SLU", 27, "Pan_ELMurArm_SLU", 35, ""},
        {"Solai e Balconi", 17, "Pan_Solai_Slu", 36, ""},
        {"SLU", 29, "Pan_Solai_Slu", 36, ""},
        {"SLE", 29, "Pan_Solai_SLE", 37, ""},
        {"Plinti", 17, "Pan_Plinti_SLU", 38, ""},
        {"SLU", 32, "Pan_Plinti_SLU", 38, ""},
        {"SLE", 32, "Pan_Plinti_SLE", 39, ""},
        {"Pali di fondazione", 17, "Pan_Pali_SLU", 40, ""},
        {"SLU", 35, "Pan_Pali_SLU", 40, ""},
        {"SLE", 35, "Pan_Pali_SLE", 41, ""},
        {"Verifiche geotecniche", 17, "Pan_VerGeo", -1, ""},
        {"Verifica a Stato Limite di Danno", 17, "Pan_SLD", 42, ""},
        {"Tipo di analisi svolta", -1, "Pan_TipoAnal", 1003, ""},
        {"Teoria verifiche Stati Limite", -1, "Pan_TeoriaVer", 1004, ""},
        {"Combinazioni di Carico adottate", -1, "Pan_CondCar", 1005, ""},
        {"Origine e caratteristiche dei codici di calcolo", -1, "Pan_InfCodCalc", 43, ""},
        {"Responsabilità e competenze", -1, "Pan_RespComp", 44, ""},
        {"Test di validazione", -1, "Pan_Validita", 1006, ""},
        {"Riassunto dei risultati", -1, "Pan_Risultati", 1007, ""},
        {"Allegati", -1, "Pan_Alleg", 46, ""},
    }};
    return n;
}

// Must list exactly the nodes that appear as a parent in NodiCapitoli. The order matters where 17
// comes before its own child 18: the last expanded entry decides the selection, so the deeper node
// prevails.
const std::vector<int>& NodiPadre()
{
    static const std::vector<int> p{4, 17, 18, 21, 23, 25, 27, 29, 32, 35};
    return p;
}

// One name for each of the 38 nodes without children. These names are also the keys
// DisposizioneIniziale puts in the position map, so a panel left out here would get no starting
// position and would not be found as the current one.
const std::vector<std::string>& OrdinePannelli()
{
    static const std::vector<std::string> o{
        "Pan_Oggetto", "Pan_Sogg", "Pan_Loc", "Pan_TipCostr", "Pan_DescrGeomLiv", "Pan_DescrGeomProsp",
        "Pan_DescrGeomAltro", "Pan_Conf", "Pan_Interf", "Pan_CarGeo", "Pan_Norm", "Pan_ModStrutt", "Pan_CarMat",
        "Pan_Vita", "Pan_ClasseCostr", "Pan_AzStrut", "Pan_ELCA_SLU", "Pan_ELCA_SLE", "Pan_ELAcc_SLU",
        "Pan_ELLegno_SLU", "Pan_ELMur_SLU", "Pan_ELMurArm_SLU", "Pan_Solai_Slu", "Pan_Solai_SLE", "Pan_Plinti_SLU",
        "Pan_Plinti_SLE", "Pan_Pali_SLU", "Pan_Pali_SLE", "Pan_VerGeo", "Pan_SLD", "Pan_TipoAnal", "Pan_TeoriaVer",
        "Pan_CondCar", "Pan_InfCodCalc", "Pan_RespComp", "Pan_Validita", "Pan_Risultati", "Pan_Alleg"};
    return o;
}

// Node 13 has base context 17 and a page control, so page 2 gives 19, and a negative page counts
// as page 0. Node 0 has no page control and gives 1 whatever the page. Node 38 has context -1 and
// an out-of-range node has no entry, so both return `precedente`.
int ContestoAiuto(int nodo, int pagina, int precedente)
{
    if (nodo < 0 || nodo >= NumNodiCapitoli)
        return precedente;
    const auto& n = NodiCapitoli()[static_cast<std::size_t>(nodo)];
    if (n.contesto < 0)
        return precedente;
    return n.pagine.empty() ? n.contesto : n.contesto + std::max(0, pagina);
}

TStatoAlbero AlberoIniziale()
{
    TStatoAlbero a;
    const auto& padri = NodiPadre();
    for (int i = 0; i < NumNodiCapitoli; ++i) {
        const bool padre = std::find(padri.begin(), padri.end(), i) != padri.end();
        const bool cima = NodiCapitoli()[static_cast<std::size_t>(i)].padre < 0;
        // The parent test comes first, so a top-level parent such as 4 gets a folder and not the
        // incomplete mark. Node 38 is the one child drawn like a top-level leaf; its neighbour 39
        // gets IN_Secondo.
        a.immagini[static_cast<std::size_t>(i)] = padre ? IN_CartellaChiusa : cima || i == 38 ? IN_Incompleto : IN_Secondo;
    }
    return a;
}

// The caller must have updated `espanso` already. This writes the plain open folder even over a
// completed one, and the completed form returns with the next IconaPannelloCompilato.
int AlberoEspanso(TStatoAlbero& a)
{
    int sel = -1;
    for (int p : NodiPadre())
        if (a.espanso[static_cast<std::size_t>(p)]) {
            a.immagini[static_cast<std::size_t>(p)] = IN_CartellaAperta;
            // Later parents overwrite earlier ones: with 4 and 18 expanded the result is 19, not
            // 5.
            sel = p + 1;
        }
    // With no parent expanded the existing selection is kept, although -1 is returned.
    if (sel >= 0)
        a.selezionato = sel;
    return sel;
}

// Rewrites all the parents, not just the one collapsed, so completed folders go back to plain ones
// until the images are recomputed. The selection is not touched.
void AlberoChiuso(TStatoAlbero& a)
{
    for (int p : NodiPadre())
        a.immagini[static_cast<std::size_t>(p)] =
            a.espanso[static_cast<std::size_t>(p)] ? IN_CartellaAperta : IN_CartellaChiusa;
}

namespace {

// Use of a material family: its box is not ticked, ticked with materials listed, or ticked with an
// empty list. The steps below have no branch of their own for Vuota, so there the result flag
// stays false and most of the family's images keep what they had.
enum class TFamigliaUso { NonInUso, Presente, Vuota };

} // namespace

// Works from the leaves upwards, because a parent's image is derived from results that must
// already be there. Nodes judged by a visit depend on the selection and on earlier calls, so `a`
// has to be the same object each time.
void IconaPannelloCompilato(TPannelliOvrum& p, TOvrum& r, TStatoAlbero& a, bool flagAzSism, bool& flagSLD)
{
    // Has to come first: the level check and the Importato tests below read the record, not the
    // panels.
    EditToVar(p, r);
    auto img = [&](int n) -> int& { return a.immagini[static_cast<std::size_t>(n)]; };
    auto piena = [&](const char* n) { return !p.Testo(n).empty(); };
    auto scritta = [&](const char* n) { return !p.Linee(n).empty(); };
    auto scelta = [&](const char* n) { return !p.VoceScelta(n).empty(); };
    // Only sets the image and does not clear it, so a node once selected during a call stays
    // complete afterwards.
    auto visita = [&](int n) {
        if (a.selezionato == n)
            img(n) = IN_Completo;
    };
    // Unlike a visit, this works in both directions: emptying a required field makes the node
    // incomplete again.
    auto esito = [&](int n, bool c) { img(n) = c ? IN_Completo : IN_Incompleto; };
    // Completed parents get folder images, which `completo` does not recognise since it compares
    // with IN_Completo. That is why the families' results travel to node 17 in separate flags and
    // are not read back from the images.
    auto padre = [&](int n, bool c) {
        const bool e = a.espanso[static_cast<std::size_t>(n)];
        img(n) = c ? (e ? IN_CartellaCompletaAperta : IN_CartellaCompletaChiusa)
                   : (e ? IN_CartellaAperta : IN_CartellaChiusa);
    };
    auto completo = [&](int n) { return img(n) == IN_Completo; };
    // One tick is enough; a list without entries gives false.
    auto spuntata = [&](const char* n) {
        const auto s = p.SpunteDi(n);
        return std::find(s.begin(), s.end(), true) != s.end();
    };
    // True when at least one box of the group is ticked. Callers join several groups with &&, so
    // each group needs its own tick.
    auto gruppo = [&](std::initializer_list<const char*> l) {
        for (const char* n : l)
            if (p.Spunta(n))
                return true;
        return false;
    };
    auto famiglia = [&](const char* spunta, const char* lista) {
        if (!p.Spunta(spunta))
            return TFamigliaUso::NonInUso;
        return p.VociDi(lista).empty() ? TFamigliaUso::Vuota : TFamigliaUso::Presente;
    };

    // 2. Object, parties, site, building type.
    esito(0, scritta("RichEdit1"));
    // Every listed field must be filled and every combo box must have a choice; one gap leaves
    // node 1 incomplete.
    bool sogg = true;
    for (const char* n : {"Edit4", "Edit10", "Edit13", "Edit5", "Edit6", "Edit14", "Edit16", "Edit50", "Edit45",
                          "Edit46", "Edit47", "Edit48", "Edit51", "Edit17", "Edit18", "Edit19", "Edit21", "Edit52"})
        sogg = sogg && piena(n);
    sogg = sogg && piena("Edit11");
    for (const char* n : {"ComboBox5", "ComboBox6", "ComboBox3", "ComboBox7"}) sogg = sogg && scelta(n);
    esito(1, sogg);
    // The two numeric fields must hold values above zero, so a typed 0 does not count as filled.
    esito(2, piena("Edit3") && piena("Edit7") && piena("Edit8") && piena("Edit9") && scelta("ComboBox10") &&
                 scelta("ComboBox8") && LeggiNumero(p.Testo("EditEx7")) > 0 && LeggiNumero(p.Testo("EditEx71")) > 0);
    visita(3);

    // 3-4. Levels: every level with lines or a picture.
    if (piena("Edit24") && piena("Edit25") && piena("Edit26")) {
        const int n = p.Indice("SpinEdit1");
        // Stops at the first level with neither lines nor picture. With three levels of which only
        // the third is empty, node 5 is set complete twice, then incomplete. MaxViste bounds the
        // index into Liv.
        for (int k = 0; k < n && k < TDescrGeom::MaxViste; ++k) {
            const auto& nl = r.DescrGeom.NumLineeLiv;
            // Line counts are stored from index 1 while pictures are stored from 0, so level k
            // reads entry k + 1. The size test covers a vector shorter than the number of levels.
            const bool righe = static_cast<std::size_t>(k) + 1 < nl.size() && nl[static_cast<std::size_t>(k) + 1] > 0;
            const bool immagine = r.DescrGeom.Liv[static_cast<std::size_t>(k)].Immagine != "...";
            if (!righe && !immagine) {
                img(5) = IN_Incompleto;
                break;
            }
            img(5) = IN_Completo;
        }
    } else {
        img(5) = IN_Incompleto;
    }
    visita(6);
    visita(7);
    // Must follow the three children, whose images it reads.
    padre(4, completo(5) && completo(6) && completo(7));

    // 5. Boundaries to materials.
    visita(8);
    visita(9);
    esito(10, scritta("RichEdit20"));
    esito(11, scritta("RichEdit30"));
    // An imported record counts as complete here even without text; node 40 follows the same rule.
    esito(12, r.Importato || scritta("RichEdit31"));
    bool materiali = false;
    // One material of one kind is enough.
    for (const char* l : {"LB_Mat_Cls", "LB_Mat_AccArm", "LB_Mat_AccCar", "LB_Mat_Leg", "LB_Mat_Mur"})
        materiali = materiali || !p.VociDi(l).empty();
    esito(13, materiali);

    // 6. The hints of the panels whose material is not chosen.
    const bool senzaCls = p.VociDi("LB_Mat_Cls").empty();
    // Written on every call, so a hint disappears as soon as its list gets an entry and comes back
    // when the list is emptied.
    for (const char* n : {"StaticText32", "StaticText31", "StaticText42", "StaticText41", "StaticText40", "StaticText39"})
        p.Visibili[n] = senzaCls;
    p.Visibili["StaticText34"] = p.VociDi("LB_Mat_AccCar").empty();
    p.Visibili["StaticText36"] = p.VociDi("LB_Mat_Leg").empty();
    p.Visibili["StaticText37"] = p.Visibili["StaticText38"] = p.VociDi("LB_Mat_Mur").empty();

    // 7. Nominal life, use class, actions.
    visita(14);
    visita(15);
    // The three texts alone are not enough: the caller's flag must be true too.
    esito(16, scritta("RichEdit25") && scritta("RichEdit26") && scritta("RichEdit27") && flagAzSism);

    // All start false, so a family whose branch does not set its flag holds node 17 incomplete.
    bool rCls = false, rAcc = false, rLeg = false, rMur = false, rMurArm = false, rSolai = false, rPlinti = false,
         rPali = false, rGeo = false;
    // Also decides the slabs, plinths and piles further down, which have no box of their own for
    // being in use.
    const auto cls = famiglia("CheckBox1", "LB_Mat_Cls");
    // 8. Concrete members.
    if (cls == TFamigliaUso::NonInUso) {
        // A family not in use counts as complete, otherwise it would hold back node 17.
        img(19) = img(20) = IN_Completo;
        padre(18, true);
        rCls = true;
    } else if (cls == TFamigliaUso::Presente) {
        esito(19, spuntata("CheckListBox1") && spuntata("CheckListBox2") && spuntata("CheckListBox3") &&
                      spuntata("CheckListBox4"));
        esito(20, gruppo({"CheckBox8", "CheckBox9", "CheckBox10"}) && gruppo({"CheckBox11", "CheckBox12", "CheckBox14"}) &&
                      gruppo({"CheckBox16", "CheckBox17"}) && gruppo({"CheckBox21", "CheckBox23"}) &&
                      gruppo({"CheckBox24", "CheckBox26"}));
        rCls = completo(19) && completo(20);
        padre(18, rCls);
    }
    // 9. Steel: the conditions of a present family are not decided by the
    // window, so a present family stays incomplete.
    const auto acc = famiglia("CheckBox3", "LB_Mat_AccCar");
    if (acc == TFamigliaUso::NonInUso) {
        img(22) = IN_Completo;
        padre(21, true);
        rAcc = true;
    } else if (acc == TFamigliaUso::Presente) {
        // rAcc keeps its false, so node 17 stays incomplete while steel is in use.
        img(22) = IN_Incompleto;
        padre(21, false);
    }
    // 10. Timber: its parent's third condition is undecided as well, and the
    // same step writes node 25, which masonry then overwrites.
    const auto leg = famiglia("CheckBox4", "LB_Mat_Leg");
    if (leg == TFamigliaUso::NonInUso) {
        img(24) = IN_Completo;
        padre(23, true);
        img(25) = IN_Completo;
        rLeg = true;
    } else if (leg == TFamigliaUso::Presente) {
        // Node 24 can become complete while its parent 23 does not, and rLeg stays false.
        esito(24, spuntata("CheckListBox7") && spuntata("CheckListBox8"));
        padre(23, false);
        img(25) = IN_Incompleto;
    }
    // 11. Masonry and reinforced masonry.
    const auto mur = famiglia("CheckBox13", "LB_Mat_Mur");
    // One box and one material list govern both plain and reinforced masonry; when present, each
    // is then judged by its own check list.
    if (mur == TFamigliaUso::NonInUso) {
        img(26) = img(28) = IN_Completo;
        padre(25, true);
        padre(27, true);
        rMur = rMurArm = true;
    } else if (mur == TFamigliaUso::Presente) {
        rMur = spuntata("CheckListBox9");
        esito(26, rMur);
        padre(25, rMur);
        rMurArm = spuntata("CheckListBox10");
        esito(28, rMurArm);
        padre(27, rMurArm);
    }
    // 12. Slabs: the SLU condition is undecided, so node 30 is incomplete
    // whenever concrete is in use.
    if (cls == TFamigliaUso::NonInUso) {
        padre(29, true);
        img(30) = img(31) = IN_Completo;
        rSolai = true;
    } else {
        img(30) = IN_Incompleto;
        if (cls == TFamigliaUso::Presente) {
            const bool sle = gruppo({"CheckBox35", "CheckBox36", "CheckBox37"}) && gruppo({"CheckBox38", "CheckBox39", "CheckBox40"});
            // Node 31 gets a real result, but parent 29 and rSolai stay incomplete because of the
            // undecided SLU half.
            esito(31, sle);
            padre(29, false);
        }
    }
    // 13. Plinths and piles.
    if (cls == TFamigliaUso::NonInUso) {
        img(33) = img(34) = img(36) = img(37) = IN_Completo;
        padre(32, true);
        padre(35, true);
        rPlinti = rPali = true;
    } else if (cls == TFamigliaUso::Presente) {
        esito(33, spuntata("CheckListBox11") && spuntata("CheckListBox12"));
        esito(34, gruppo({"CheckBox44", "CheckBox45"}) && gruppo({"CheckBox46", "CheckBox47"}));
        rPlinti = completo(33) && completo(34);
        padre(32, rPlinti);
        esito(36, spuntata("CheckListBox13"));
        esito(37, gruppo({"CheckBox42", "CheckBox43"}));
        rPali = completo(36) && completo(37);
        padre(35, rPali);
    }
    // 14. Geotechnical checks.
    rGeo = !p.Spunta("CheckBox61") || spuntata("CheckListBox20");
    esito(38, rGeo);
    // 15. Damage limit state: every infill counted has its description.
    flagSLD = false;
    const int nTamp = p.Indice("SpinEdit5");
    // A count outside 1 to 5 leaves flagSLD false. With 3, the texts RichEdit23, RichEdit33 and
    // RichEdit35 must all be written; the others are not looked at.
    if (nTamp >= 1 && nTamp <= 5) {
        static constexpr std::array<const char*, 5> descr{"RichEdit23", "RichEdit33", "RichEdit35", "RichEdit36",
                                                          "RichEdit37"};
        flagSLD = true;
        for (int k = 0; k < nTamp; ++k) flagSLD = flagSLD && scritta(descr[static_cast<std::size_t>(k)]);
    }
    // Without the box a visit is enough for node 39, but flagSLD keeps the value computed above
    // and is still handed back to the caller.
    if (p.Spunta("CheckBox6"))
        esito(39, flagSLD);
    else
        visita(39);
    // 16. The limit states' parent.
    padre(17, rCls && rAcc && rLeg && rMur && rMurArm && rSolai && rPlinti && rPali && rGeo && flagSLD);

    // 17. Analysis to attachments.
    esito(40, r.Importato || scritta("RichEdit22"));
    visita(41);
    visita(42);
    // The software's fields the report keeps (a licence box would be typed
    // again at every opening: the file has no place for it).
    esito(43, piena("Edit32") && piena("Edit33") && piena("Edit34") && piena("Edit35") && scritta("RichEdit21"));
    for (int n = 44; n <= 47; ++n) visita(n);
}

// Item i matches tree node i - 1, and parents are shifted in the same way: node 5 under 4 is item
// 6 under 5. Group items have an empty panel, whereas the tree's parents name one. Some titles
// differ from the tree's, so match the two by number, not by text.
const std::array<TVoceMenuCapitolo, NumNodiCapitoli + 1>& VociMenuCapitoli()
{
    static const std::array<TVoceMenuCapitolo, NumNodiCapitoli + 1> v{{
        {"", 0, ""},
        {"Oggetto", 0, "Pan_Oggetto"},
        {"Soggetti interessati", 0, "Pan_Sogg"},
        {"Localizzazione", 0, "Pan_Loc"},
        {"Tipologia della costruzione", 0, "Pan_TipCostr"},
        {"Descrizione geometrica", 0, ""},
        {"Livelli", 5, "Pan_DescrGeomLiv"},
        {"Prospetti", 5, "Pan_DescrGeomProsp"},
        {"Sezioni, Assonometrie, Altro", 5, "Pan_DescrGeomAltro"},
        {"Confini", 0, "Pan_Conf"},
        {"Interferenze", 0, "Pan_Interf"},
        {"Caratteristiche geologiche", 0, "Pan_CarGeo"},
        {"Normative di riferimento", 0, "Pan_Norm"},
        {"Descrizione modello strutturale", 0, "Pan_ModStrutt"},
        {"Caratteristiche dei materiali", 0, "Pan_CarMat"},
        {"Vita nominale", 0, "Pan_Vita"},
        {"Classe d'uso", 0, "Pan_ClasseCostr"},
        {"Azioni sulla struttura", 0, "Pan_AzStrut"},
        {"Stati limite e prestazioni attese di esercizio", 0, ""},
        {"Elementi in c.a.", 18, ""},
        {"SLV - SLD", 19, "Pan_ELCA_SLU"},
        {"SLE", 19, "Pan_ELCA_SLE"},
        {"Elementi in acciaio", 18, ""},
        {"Verifiche", 22, "Pan_ELAcc_SLU"},
        {"Elementi in legno", 18, ""},
        {"Verifiche", 24, "Pan_ELLegno_SLU"},
        {"Elementi in muratura", 18, ""},
        {"SLV - SLD", 26, "Pan_ELMur_SLU"},
        {"Elementi in muratura armata", 18, ""},
        {"SLV", 28, "Pan_ELMurArm_SLU"},
        {"Solai a trave continua", 18, ""},
        {"SLV", 30, "Pan_Solai_Slu"},
        {"SLE", 30, "Pan_Solai_SLE"},
        {"Plinti", 18, ""},
        {"SLV - SLD", 33, "Pan_Plinti_SLU"},
        {"SLE", 33, "Pan_Plinti_SLE"},
        {"Pali di fondazione", 18, ""},
        {"SLV - SLD", 36, "Pan_Pali_SLU"},
        {"SLE", 36, "Pan_Pali_SLE"},
        {"Verifiche geotecniche", 18, "Pan_VerGeo"},
        {"Verifica a Stato Limite di Danno", 18, "Pan_SLD"},
        {"Tipo di Analisi svolta", 0, "Pan_TipoAnal"},
        {"Teoria verifiche Stati Limite", 0, "Pan_TeoriaVer"},
        {"Combinazioni di carico adottate", 0, "Pan_CondCar"},
        {"Origine e caratteristiche dei codici di calcolo", 0, "Pan_InfCodCalc"},
        {"Responsabilità e competenze", 0, "Pan_RespComp"},
        {"Test di validazione", 0, "Pan_Validita"},
        {"Riassunto dei risultati", 0, "Pan_Risultati"},
        {"Allegati", 0, "Pan_Alleg"},
    }};
    return v;
}

// The distance to the waiting position is a multiple of the 60 used per tick: 322 + 338 = 660 is
// 11 steps, and 378 + 462 = 840 is 14. The sliding panel therefore lands exactly on LeftA, as the
// equality test in TrovaPannelloCorrente requires. Change the positions and the step together.
int LeftAPerDensita(int dpi) { return dpi == 96 ? 322 : dpi == 120 ? 378 : 0; }
int AttesaPerDensita(int dpi) { return dpi == 96 ? -338 : dpi == 120 ? -462 : 0; }

// Creates the map entry of every panel, all hidden and waiting. DisponiPannelli walks only the
// entries already in the map, so this has to run before it.
TDisposizionePannelli DisposizioneIniziale(int dpi)
{
    TDisposizionePannelli d;
    for (const auto& n : OrdinePannelli()) d.pos[n] = {AttesaPerDensita(dpi), false};
    d.LeftA = LeftAPerDensita(dpi);
    return d;
}

// Sliding mode makes every panel visible and tells the shown one by its left edge; switching mode
// puts them all at 322 and tells it by visibility. SelezionaCapitolo looks for the current panel
// accordingly, so the layout must match the mode passed there.
void DisponiPannelli(TDisposizionePannelli& d, bool scomparsa, int dpi)
{
    if (scomparsa) {
        for (auto& [nome, q] : d.pos) {
            if (dpi == 96 || dpi == 120)
                q.left = AttesaPerDensita(dpi);
            q.visibile = true;
        }
        // Follows the loop, which has just sent every panel to the waiting position.
        if (!d.PanID.empty())
            d.pos[d.PanID].left = 322;
        if (!d.PanCorr.empty())
            d.pos[d.PanCorr].left = -338;
    } else {
        for (auto& [nome, q] : d.pos) q = {322, false};
        if (!d.PanID.empty())
            d.pos[d.PanID].visibile = true;
        if (!d.PanCorr.empty())
            d.pos[d.PanCorr].visibile = false;
    }
}

// There is no early exit, so the last match wins. During a slide both moving panels can be away
// from LeftA, and PanCorr then keeps its name. Using find avoids adding an entry for a name not in
// the map.
void TrovaPannelloCorrente(TDisposizionePannelli& d)
{
    for (const auto& n : OrdinePannelli()) {
        const auto i = d.pos.find(n);
        if (i != d.pos.end() && i->second.left == d.LeftA)
            d.PanCorr = n;
    }
}

// An empty name means no panel on that side. It must be filtered out, since indexing the map with
// it would create an entry.
void SpostaPannelli(TDisposizionePannelli& d, const std::string& a, const std::string& b, int passo)
{
    if (!a.empty())
        d.pos[a].left += passo;
    if (!b.empty())
        d.pos[b].left -= passo;
}

// At 96 dpi a panel starting at -338 reaches 322 on the eleventh call, while the old one goes from
// 322 to -338. The twelfth call finds it arrived, clears the timer and returns false.
bool PassoScorrimento(TDisposizionePannelli& d)
{
    if (d.PanID.empty())
        return false;
    if (d.pos[d.PanID].left < d.LeftA) {
        // When both names are the same panel only the rightward move is made; adding and
        // subtracting 60 would leave it in place and the slide would not end.
        SpostaPannelli(d, d.PanID, d.PanCorr == d.PanID ? std::string() : d.PanCorr, 60);
        return true;
    }
    d.timer = false;
    return false;
}

// An index outside the tree, such as the -1 of no selection, changes nothing.
void SelezionaCapitolo(TDisposizionePannelli& d, int nodo, bool scomparsa)
{
    if (nodo < 0 || nodo >= NumNodiCapitoli)
        return;
    if (scomparsa) {
        // Panels are all visible in this mode, so the current one can be told only by its
        // position.
        TrovaPannelloCorrente(d);
    } else {
        for (const auto& n : OrdinePannelli())
            if (d.pos[n].visibile)
                d.PanCorr = n;
    }
    // A parent names its first child's panel, so going from node 4 to node 5 gives the same panel
    // in PanID and PanCorr.
    d.PanID = NodiCapitoli()[static_cast<std::size_t>(nodo)].pannello;
    if (scomparsa) {
        d.timer = true;
    } else {
        d.pos[d.PanID].visibile = true;
        // The comparison keeps a panel chosen twice in a row from being hidden right after it was
        // shown.
        if (!d.PanCorr.empty() && d.PanCorr != d.PanID)
            d.pos[d.PanCorr].visibile = false;
    }
}

// Finds the current panel by left edge, as sliding mode does. A group entry makes PanID equal to
// PanCorr, so the timer is off and nothing moves.
void ComandoCapitolo(TDisposizionePannelli& d, const std::string& pannello)
{
    TrovaPannelloCorrente(d);
    d.PanID = pannello.empty() ? d.PanCorr : pannello;
    d.timer = d.PanID != d.PanCorr;
}

} // namespace ovrum
