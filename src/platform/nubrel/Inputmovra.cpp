/*
 * Carries out the edits to the building model, keeps their undo and redo history, and loads, saves
 * and compares whole models. An edit generally checks its input, applies its changes as steps
 * passed to Registra, and closes them with terminaGruppoOpInput into one undo group whose last
 * notice tells the listeners it is complete. Opening or creating a model builds a second one aside
 * and exchanges the data with ScambiaDati, after which the history is emptied. A column or beam
 * exists twice, as a member in GestioneAste and as a record in Pilastri or Travi that names the
 * member by number and repeats its section type, so deletions, renumberings and section changes
 * have to reach both.
 */
#include "platform/nubrel/Inputmovra.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/nubrel/DefaultModello.h"
#include "platform/nubrel/ModelloFile.h"

namespace nubrel {

// Wires the parts of the model to each other. The links are plain addresses of members of this
// object, so they hold as long as the object itself; exchanging data between two models has to
// leave them in place or set them again, as ScambiaDati does.
TInputMovra::TInputMovra()
{
    // The collections journal into this model, so a call to one of their own setters lands in the
    // same undo group as the steps recorded directly by the operations below.
    for (TGestioneElementi* c : std::initializer_list<TGestioneElementi*>{&GestioneNodi, &GestioneAste, &Muri, &SolaiMaglie,
                                                                            &SolaiPlatee, &Volte, &Carichi, &Travi})
        c->setRegistro(this);
    for (TSolai* c : {&SolaiMaglie, &SolaiPlatee, &Volte})
        c->setContesto(&FiliFissi, &DatiGenModello);
    DatiGenModello.setMateriali(&EditorMateriali);
    // Through this link TGestioneAste::Sostituisci finds the column and beam records that must
    // follow a member's new section. Without it a member is replaced alone.
    GestioneAste.setModello(this);
    Muri.setDatiGen(&DatiGenModello);
    // getValDestUso throws when this link is missing.
    GestioneNodi.setDatiGen(&DatiGenModello);
    // A model is usable as soon as it is built: ApriFile reads into one and nuovoFile starts from
    // one.
    ImpostaDefaultDatiGenerali(DatiGenModello.StrutturaDatiGenerali, false);
}

// ---------------------------------------------------------------- journal

void TInputMovra::Registra(std::function<void()> annulla, std::function<void()> ripeti, int32_t info, bool ultimaOpGruppo)
{
    // The first step of a group puts the redo list aside instead of losing it, so that abandoning
    // the group can bring it back. Later steps find the group not empty and leave the saved list
    // alone; otherwise the second step would overwrite it with the list already emptied below.
    if (aperto_.op.empty())
        ripetiPrima_ = std::move(ripeti_);
    // The change itself has already been made by the caller (EseguiRegistrato or
    // ModificaConSnapshot); here its two closures are just stored.
    aperto_.op.push_back({std::move(annulla), std::move(ripeti)});
    aperto_.info = info;
    // The redo closures were recorded against the state before this change and would write stale
    // values or positions over it.
    ripeti_.clear();
    // The closing notice is sent by terminaGruppoOpInput with true; a step inside a group sends
    // its own with false, so listeners can tell an intermediate state from a finished one.
    if (ultimaOpGruppo)
        terminaGruppoOpInput(info);
    else
        OnModifica.Emetti(info, false);
}

// Closes the open group and makes it one undo step. With nothing recorded no step is added to the
// history, yet the notice still goes out, so a caller may close a group without knowing whether
// any of its steps changed something.
void TInputMovra::terminaGruppoOpInput(int32_t info)
{
    if (!aperto_.op.empty()) {
        // The closing code replaces that of the last step, and it is the one Annulla and Ripeti
        // will send again for the whole group.
        aperto_.info = info;
        annulla_.push_back(std::move(aperto_));
        // A moved-from group is in an unspecified state, and the emptiness of aperto_.op is what
        // tells Registra that a new group starts.
        aperto_ = {};
        // The group is now definitive, so the redo list put aside at its start can no longer be
        // restored.
        ripetiPrima_.clear();
        // A long session keeps the last 200 groups.
        if (annulla_.size() > 200)
            annulla_.erase(annulla_.begin());
    }
    OnModifica.Emetti(info, true);
}

// Takes back the steps of the group still open, for an operation given up halfway, and leaves the
// closed groups alone. The listeners are told through OnAnnullaOpTemp even when there was nothing
// to take back.
void TInputMovra::annullaOpTemp()
{
    // Last step first: an inverse expects the state its own step left. If a group inserts member 5
    // and then writes to it, the write must be reversed while member 5 still exists.
    for (auto it = aperto_.op.rbegin(); it != aperto_.op.rend(); ++it)
        it->annulla();
    // Only a group with steps has put a redo list aside. With an empty group ripeti_ is still the
    // live list, and the move would replace it with an empty one.
    if (!aperto_.op.empty())
        ripeti_ = std::move(ripetiPrima_);
    aperto_ = {};
    ripetiPrima_.clear();
    OnAnnullaOpTemp.Emetti();
}

// Same rollback as annullaOpTemp, but silent when no group is open, and announced as an ordinary
// model change instead of through OnAnnullaOpTemp.
void TInputMovra::ScartaGruppoAperto()
{
    if (aperto_.op.empty())
        return;
    for (auto it = aperto_.op.rbegin(); it != aperto_.op.rend(); ++it)
        it->annulla();
    // Copied before aperto_ is reset, as the notice at the end needs the code of the last step
    // recorded.
    const int32_t info = aperto_.info;
    ripeti_ = std::move(ripetiPrima_);
    aperto_ = {};
    ripetiPrima_.clear();
    // The views drew the changes as they were made: they redraw the model as it is again.
    OnModifica.Emetti(info, true);
}

// Undoes one whole group and moves it to the redo list. The two histories are updated before the
// notice goes out, so a listener that looks at them finds them already in their final state.
void TInputMovra::Annulla()
{
    // A group left open becomes a closed one first and is therefore the one undone. Without this
    // its steps would stay applied while an older group was reversed underneath them.
    if (!aperto_.op.empty())
        terminaGruppoOpInput(aperto_.info);
    if (annulla_.empty())
        return;
    TGruppo g = std::move(annulla_.back());
    annulla_.pop_back();
    // In reverse order, for the same reason as in annullaOpTemp.
    for (auto it = g.op.rbegin(); it != g.op.rend(); ++it)
        it->annulla();
    // Read before the group is moved to the redo list, which empties g.
    const int32_t info = g.info;
    ripeti_.push_back(std::move(g));
    // Lowers the flag when the function is left, also when a listener throws, so a later ordinary
    // edit is not taken for an undo. The assignment in the initialiser yields a reference to
    // dallaStoria_, so the same expression raises the flag and binds the guard to it; the notice
    // below runs with the flag raised.
    struct TDallaStoria {
        bool& b;
        ~TDallaStoria() { b = false; }
    } storia{dallaStoria_ = true};
    OnModifica.Emetti(info, true);
}

// The mirror of Annulla: the group returns to the undo list once its steps have run again.
void TInputMovra::Ripeti()
{
    // While a group is open the list is empty, as Registra clears it at each step, so a redo
    // cannot slip in among half-finished changes.
    if (ripeti_.empty())
        return;
    TGruppo g = std::move(ripeti_.back());
    ripeti_.pop_back();
    // Forward here, since a later step may rely on an earlier one, such as a record naming a
    // member just inserted.
    for (auto& op : g.op)
        op.ripeti();
    const int32_t info = g.info;
    // No trimming is needed: a redone group came out of annulla_ in the first place, so undo and
    // redo together still hold no more than the 200 groups kept at closing.
    annulla_.push_back(std::move(g));
    struct TDallaStoria {
        bool& b;
        ~TDallaStoria() { b = false; }
    } storia{dallaStoria_ = true};
    OnModifica.Emetti(info, true);
}

// Needed after ScambiaDati. The closures hold references to the containers and the values of the
// former model, so running one afterwards would write old data into the new model, or reach the
// soil table that ColonneStratigrafiche pointed to before the exchange. No notice is sent.
void TInputMovra::SvuotaStoria()
{
    aperto_ = {};
    annulla_.clear();
    ripeti_.clear();
    ripetiPrima_.clear();
}

// Asks the listeners to show an element's results. The answer comes back through ok and stays
// false when nobody sets it.
bool TInputMovra::RichiediRisultati(int tipoElem, int id)
{
    bool ok = false;
    OnVisRisultati.Emetti(tipoElem, id, ok);
    return ok;
}

// Classifies a member for the results: 0 for a column or a vertical 3D member, 2 for a horizontal
// member whose section has a foundation shape, 1 for the others. The order matters little, as the
// first test takes the vertical kinds before a section is looked at.
int TInputMovra::TipoElemRisultatiAsta(const TAstaMovra& a) const
{
    if (a.TipoAsta == TTipoAsta::Pilastro || a.TipoAsta == TTipoAsta::Asta3DVerticale)
        return 0;
    // The range test comes before the lookup, so a member without a type (0), or with a number
    // past the table, is treated as 1 instead of being looked up.
    if (AstaOrizzontale(a.TipoAsta) && a.Sezione >= 1 && a.Sezione <= EditorTipologie.numTipologie() &&
        vantor2::FormaTipologia(EditorTipologie.Tipologia(a.Sezione).Forma) == vantor2::TFormaTipologia::Fondazione)
        return 2;
    return 1;
}

// ---------------------------------------------------------------- file

void TInputMovra::SalvaFile(const std::filesystem::path& nomeFileTmp, int versioneModello)
{
    auto& st = DatiGenModello.StrutturaDatiGenerali.Stati;
    // Zero asks for the current version; another value writes the model in that version.
    const int32_t v = versioneModello == 0 ? VersioneModelloCorrente : versioneModello;
    const int32_t precedente = st.VersioneScritta;
    // Set before the writing because ScriviModello receives the model itself and finds the version
    // in its state. A failed save puts the former value back, so the model does not claim a
    // version that was not written.
    st.VersioneScritta = v;
    try {
        // The whole model is written to memory first: an error while writing it out leaves the
        // file on disk as it was, since the disk is touched only by the last call.
        vantor::TFlussoMemoria m;
        ScriviModello(*this, m, v);
        m.SalvaSuFile(nomeFileTmp.string() + SuffissoFileModello);
    } catch (...) {
        st.VersioneScritta = precedente;
        throw;
    }
}

// Loads a model and replaces the current one. In esito, 0 means opened, 1 opened with something to
// tell the user in messaggio_, and 2 not opened, which is also the case where false is returned.
bool TInputMovra::ApriFile(const std::filesystem::path& nomeFileTmp, bool, bool& vecchiaNormativaConvertita, int& esito)
{
    messaggio_.clear();
    vecchiaNormativaConvertita = false;
    modificatoInApertura_ = false;
    const std::filesystem::path p = nomeFileTmp.string() + SuffissoFileModello;
    // Read into a separate model, so an archive that turns out unreadable halfway leaves the
    // current data and their history untouched.
    auto nuovo = std::make_unique<TInputMovra>();
    TLetturaModello letto;
    try {
        vantor::TFlussoMemoria f;
        f.CaricaDaFile(p);
        letto = LeggiModello(f, *nuovo);
    } catch (const vantor::EMovra& e) {
        // Only the program's own exceptions become a message; others pass through to the caller,
        // still before anything has been exchanged.
        esito = 2;
        messaggio_ = e.Messaggio();
        return false;
    }
    // Written into the new model before the exchange, so it arrives together with the data it
    // describes.
    nuovo->DatiGenModello.StrutturaDatiGenerali.Stati.VersioneLetta = letto.VersioneModello;
    // From here on nuovo holds the former data and releases them when the function returns.
    ScambiaDati(*nuovo);
    SvuotaStoria();
    esito = 0;
    // An older format is opened all the same, but esito rises to 1 so that the user is asked to
    // check the general data before saving over the archive.
    if (letto.Formato < FormatoSenzaAvviso) {
        esito = 1;
        messaggio_ = "Il modello è stato salvato da una versione precedente del programma ed è stato aggiornato: "
                     "verificare i dati generali prima di salvare";
    }
    // Warnings are added to whatever message is already there, one per line; the separator is left
    // out for the first text.
    for (const auto& a : letto.Avvisi) {
        esito = 1;
        messaggio_ += (messaggio_.empty() ? "" : "\n") + a;
    }
    // Records corrected during the reading make the model differ from its archive although the
    // user has edited nothing and the undo history is empty, hence the separate flag.
    if (letto.RecordRiconciliati > 0) {
        modificatoInApertura_ = true;
        messaggio_ += "\nIl progetto è stato corretto all'apertura e risulta modificato: l'archivio resta com'era "
                      "finché non lo si salva.";
    }
    // Sent last, when data, history and message are all in their final state.
    OnAfterApriFile.Emetti(nomeFileTmp.string());
    return true;
}

void TInputMovra::nuovoFile(bool archivioDurisol)
{
    // The constructor has already filled in the ordinary defaults; the next line fills them again
    // for the kind of archive asked for.
    TInputMovra vuoto;
    ImpostaDefaultDatiGenerali(vuoto.DatiGenModello.StrutturaDatiGenerali, archivioDurisol);
    // ScambiaDati exchanges this setting too, so it is copied beforehand; otherwise a new model
    // would drop the input type in use.
    vuoto.TipoInput = TipoInput;
    ScambiaDati(vuoto);
    SvuotaStoria();
    messaggio_.clear();
    modificatoInApertura_ = false;
    // The windows showing the model redraw it; the empty model is no undo step.
    OnModifica.Emetti(GetEventoModifica_Info(CodiceElemento::Archivio, OperazioneNuovoArchivio), true);
}

// Exchanges the contents of two models, not their identities. Of the eight element collections
// only the data are swapped: the objects stay where they are and keep their journal and their
// links to the owning model. Listeners, history and the temporary member index are not exchanged
// either, which is why the callers empty the history themselves.
void TInputMovra::ScambiaDati(TInputMovra& o)
{
    // Swapped as a whole, so the address of the materials table travels with it; the last two
    // lines point each side back to its own table.
    std::swap(DatiGenModello, o.DatiGenModello);
    std::swap(GestioneNodi.Dati(), o.GestioneNodi.Dati());
    std::swap(GestioneAste.Dati(), o.GestioneAste.Dati());
    std::swap(Muri.Dati(), o.Muri.Dati());
    std::swap(SolaiMaglie.Dati(), o.SolaiMaglie.Dati());
    std::swap(SolaiPlatee.Dati(), o.SolaiPlatee.Dati());
    std::swap(Volte.Dati(), o.Volte.Dati());
    std::swap(Carichi.Dati(), o.Carichi.Dati());
    std::swap(Travi.Dati(), o.Travi.Dati());
    std::swap(Pilastri, o.Pilastri);
    std::swap(Plinti, o.Plinti);
    std::swap(FiliFissi, o.FiliFissi);
    std::swap(Telai, o.Telai);
    std::swap(GestioneFrp, o.GestioneFrp);
    std::swap(EditorTipologie, o.EditorTipologie);
    std::swap(EditorMateriali, o.EditorMateriali);
    std::swap(EditorTipologiePlinti, o.EditorTipologiePlinti);
    std::swap(TipiMuraturaArmata, o.TipiMuraturaArmata);
    std::swap(EditorConsolidamenti, o.EditorConsolidamenti);
    std::swap(ColonneStratigrafiche, o.ColonneStratigrafiche);
    std::swap(EditorTipologieDAN, o.EditorTipologieDAN);
    std::swap(TipoInput, o.TipoInput);
    std::swap(ModoModello, o.ModoModello);
    std::swap(StratiValidi, o.StratiValidi);
    std::swap(Neve, o.Neve);
    std::swap(Vento, o.Vento);
    // The contents of the two material tables have changed places but the tables have not moved.
    // Without this each model would read the other's materials, and through a dangling pointer
    // once the temporary model is destroyed.
    DatiGenModello.setMateriali(&EditorMateriali);
    o.DatiGenModello.setMateriali(&o.EditorMateriali);
}

// Compares the same data that ScambiaDati exchanges, so a table added to the model belongs in both
// lists. History, listeners and messages do not count: two models with equal data are equal
// however they came about.
bool TInputMovra::DatiUguali(const TInputMovra& o) const
{
    // Of the general data just the structure is compared, not the links around it. The soil
    // columns are compared through their pointers, since two models hold different objects with
    // possibly equal contents.
    return DatiGenModello.StrutturaDatiGenerali == o.DatiGenModello.StrutturaDatiGenerali &&
           GestioneNodi.Dati() == o.GestioneNodi.Dati() && GestioneAste.Dati() == o.GestioneAste.Dati() &&
           Muri.Dati() == o.Muri.Dati() && SolaiMaglie.Dati() == o.SolaiMaglie.Dati() &&
           SolaiPlatee.Dati() == o.SolaiPlatee.Dati() && Volte.Dati() == o.Volte.Dati() &&
           Carichi.Dati() == o.Carichi.Dati() && Travi.Dati() == o.Travi.Dati() &&
           Pilastri.Dati() == o.Pilastri.Dati() && Plinti.Dati() == o.Plinti.Dati() &&
           FiliFissi.Dati() == o.FiliFissi.Dati() && Telai.Dati() == o.Telai.Dati() &&
           GestioneFrp.Dati() == o.GestioneFrp.Dati() && EditorTipologie == o.EditorTipologie &&
           EditorMateriali == o.EditorMateriali && EditorTipologiePlinti == o.EditorTipologiePlinti &&
           TipiMuraturaArmata == o.TipiMuraturaArmata &&
           EditorConsolidamenti == o.EditorConsolidamenti && *ColonneStratigrafiche == *o.ColonneStratigrafiche &&
           EditorTipologieDAN == o.EditorTipologieDAN &&
           TipoInput == o.TipoInput && ModoModello == o.ModoModello && StratiValidi == o.StratiValidi && Neve == o.Neve && Vento == o.Vento;
}

// ---------------------------------------------------------------- queries

int TInputMovra::numPianiUsati() const
{
    // The collections answer with their last occupied storey or -1 when empty, so the largest
    // answer is the last one in use: nodes up to storey 3 with no walls (-1) give 3. An entirely
    // empty model is reported as 0 by the floor below.
    int n = std::max({GestioneNodi.numPiani(), GestioneAste.numPiani(), Muri.numPiani(), SolaiMaglie.numPiani(),
                      SolaiPlatee.numPiani(), Volte.numPiani(), Carichi.numPiani(), Travi.numPiani(),
                      Pilastri.getNumPiani(), Plinti.getNumPiani()});
    return std::max(n, 0);
}

// Clears what preparation and checks have written into the elements: mesh indices, check numbers
// and counters. It writes straight into the data, without journal or notice, since none of this is
// user input; undoing an edit therefore does not bring these values back.
void TInputMovra::resettaDatiCalcolo()
{
    GestioneNodi.PerOgni([](TNodo& n) { n.IndiceSef = {}; n.TipoIndiceSef = {}; n.NodoStru = 0; n.IndiceVer = 0; n.IndiceVerPlinto = 0; });
    GestioneAste.PerOgni([](TElementoAsta& e) { e.Asta.IndiceSef = {}; e.IndiciPlinti = {}; e.Asta.PrimoElementoFinito = 0; e.Asta.IndiceVerifica = 0; e.Asta.IndiceSLD = 0; });
    Muri.PerOgni([](TMur& m) { m.IndiceSef = {}; m.IndiceVerifica = 0; m.IndiceSLD = 0; });
    for (TSolai* s : {&SolaiMaglie, &SolaiPlatee, &Volte})
        s->PerOgni([](TSol& x) { x.IndiceSef = {}; x.Plinti.Indici = {}; x.NumMeshSef = 0; x.NumStc = 0; x.NumPlat = 0; });
    Carichi.PerOgni([](TCarico& c) { c.IndiceVerifica = 0; c.IndiceVerificaMuro = 0; });
    // With the indices gone the stored results can no longer be reached from the elements, so the
    // calculation state is set back together with them.
    DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 0;
}

// Tells which kinds of strengthening make sense for the model: the four for concrete go together
// and need at least one member with a section of material type 0, the masonry one needs a wall of
// material type 4.
void TInputMovra::getTipiConsolidamentiValidi(bool& frpCls, bool& frpNodi, bool& cam, bool& camicie, bool& frpMuratura) const
{
    bool cls = false, muratura = false;
    for (int g = 1; g <= GestioneAste.getNumElemsGlob(); ++g) {
        const auto a = GestioneAste.getAstaGlob(g);
        // A member may have no type or a number beyond the table; such members are passed over
        // before the table is read.
        if (a.Sezione > 0 && a.Sezione <= EditorTipologie.numTipologie() && EditorTipologie.Tipologia(a.Sezione).TipoMateriale == 0)
            cls = true;
    }
    for (int g = 1; g <= Muri.getNumElemsGlob(); ++g) {
        int s, n;
        muratura = muratura || Muri.getMuroGlob(g, s, n).TipoMateriale == 4;
    }
    frpCls = frpNodi = cam = camicie = cls;
    frpMuratura = muratura;
}

// True when there are walls and all of them have material type 4, in a model not marked as a
// Durisol archive. A model without walls gives false, not a vacuous true.
bool TInputMovra::muratureNoDurisol() const
{
    if (DatiGenModello.StrutturaDatiGenerali.Codici.ArchivioDurisol != 0 || Muri.getNumElemsGlob() == 0)
        return false;
    for (int g = 1; g <= Muri.getNumElemsGlob(); ++g) {
        int s, n;
        if (Muri.getMuroGlob(g, s, n).TipoMateriale != 4)
            return false;
    }
    return true;
}

double TInputMovra::calcolaCoefC1() const
{
    // NTC 2018 §7.3.3.2: 0.085 steel moment frames, 0.075 concrete frames,
    // 0.050 any other structure (walls, masonry, mixed).
    if (Muri.getNumElemsGlob() > 0 || GestioneAste.getNumElemsGlob() == 0)
        return 0.050;
    // Only material types 2 (steel) and 0 (concrete) are noted. Members of types 2, 2 and 1 still
    // give 0.085, as the third is ignored; types 2 and 0 together, or neither of them, fall to
    // 0.050.
    bool acciaio = false, cls = false;
    for (int g = 1; g <= GestioneAste.getNumElemsGlob(); ++g) {
        const auto a = GestioneAste.getAstaGlob(g);
        // Members without a valid type say nothing about the structure and must not reach the
        // table lookup.
        if (a.Sezione <= 0 || a.Sezione > EditorTipologie.numTipologie())
            continue;
        const int t = EditorTipologie.Tipologia(a.Sezione).TipoMateriale;
        acciaio = acciaio || t == 2;
        cls = cls || t == 0;
    }
    if (acciaio && !cls) return 0.085;
    if (cls && !acciaio) return 0.075;
    return 0.050;
}

// Tells whether a non-horizontal member has no height. The ends are taken at their nodes' own
// levels, not from the storey heights, because a height alignment can bring two nodes of different
// storeys to the same level. The tolerance is a thousandth of a centimetre.
bool TInputMovra::ePilHZero(int piano, int num) const
{
    const auto a = GestioneAste.getAsta1(piano, num);
    if (AstaOrizzontale(a.TipoAsta))
        return false;
    const auto n1 = GestioneNodi.getNodo(a.Piano1, a.Filo1), n2 = GestioneNodi.getNodo(a.Piano2, a.Filo2);
    return std::abs(n2.Z - n1.Z) < 1e-3f;
}

// Builds two lookups in one pass over the members: for each node the members that end there, and
// for each storey the bounding boxes of the members lying in it. It is a picture of the model at
// this moment; later changes to members or nodes are not followed.
TAsteNodi::TAsteNodi(const TGestioneAste& aste, const TGestioneNodi& nodi)
    : estremi_(static_cast<std::size_t>(MaxPiani) + 1), piano_(static_cast<std::size_t>(MaxPiani) + 1)
{
    // One place more than the nodes, so that node numbers, which start at 1, index directly; place
    // 0 stays empty.
    for (int s = 0; s <= MaxPiani; ++s)
        estremi_[static_cast<std::size_t>(s)].resize(static_cast<std::size_t>(nodi.numElementi(s)) + 1);
    // Members may refer to nodes that do not exist. Such an end is left out, which keeps the
    // indexing below within its bounds.
    auto valido = [&](int s, int n) { return s >= 0 && s <= MaxPiani && n >= 1 && n <= nodi.numElementi(s); };
    for (int s = 0; s <= MaxPiani; ++s)
        for (int n = 1; n <= aste.numElementi(s); ++n) {
            const auto& a = aste.Elem(s, n).Asta;
            const bool v1 = valido(a.Piano1, a.Filo1), v2 = valido(a.Piano2, a.Filo2);
            if (v1)
                estremi_[static_cast<std::size_t>(a.Piano1)][static_cast<std::size_t>(a.Filo1)].push_back({s, n});
            // A member with both ends on the same node is listed there once, as in the plain
            // search of getAsteNodo.
            if (v2 && !(a.Piano2 == a.Piano1 && a.Filo2 == a.Filo1))
                estremi_[static_cast<std::size_t>(a.Piano2)][static_cast<std::size_t>(a.Filo2)].push_back({s, n});
            // Columns and members spanning storeys are found by their ends but get no box: the
            // boxes serve the search for members of one storey passing over a point.
            if (a.Piano1 != s || a.Piano2 != s || !v1 || !v2)
                continue;
            const TNodo& A = nodi.Elem(s, a.Filo1);
            const TNodo& B = nodi.Elem(s, a.Filo2);
            piano_[static_cast<std::size_t>(s)].push_back(
                {n, {std::min(A.X, B.X), std::min(A.Y, B.Y), std::min(A.Z, B.Z)},
                 {std::max(A.X, B.X), std::max(A.Y, B.Y), std::max(A.Z, B.Z)}});
        }
    // Ordered by their lowest x, the order that lets Attraversanti stop early with a binary
    // search.
    for (auto& p : piano_)
        std::stable_sort(p.begin(), p.end(), [](const Scatola& a, const Scatola& b) { return a.min[0] < b.min[0]; });
}

// Members ending at a node. A storey or number outside the indexed range gives the shared empty
// list instead of an error. The result is a reference into the index and lasts as long as the
// index does.
const TVetPiano_Num& TAsteNodi::Estremi(int piano, int nodo) const
{
    if (piano < 0 || piano > MaxPiani)
        return vuota_;
    const auto& v = estremi_[static_cast<std::size_t>(piano)];
    // The size test allows for the extra place 0: with 4 nodes the row has 5 places and numbers 1
    // to 4 pass.
    return nodo >= 1 && static_cast<std::size_t>(nodo) < v.size() ? v[static_cast<std::size_t>(nodo)] : vuota_;
}

// Adds to out the members of a storey whose box, widened by margine, contains the point. This is a
// first sieve: a diagonal member's box also covers points far from its axis, so a caller that
// needs the member itself over the point has to measure the distance.
void TAsteNodi::Attraversanti(int piano, double x, double y, double z, double margine, TVetPiano_Num& out) const
{
    if (piano < 0 || piano > MaxPiani)
        return;
    const auto& p = piano_[static_cast<std::size_t>(piano)];
    // The caller's list may already hold entries; remembering its length lets the final sort order
    // just the ones added here.
    const std::size_t inizio = out.size();
    // Boxes starting past x + margine cannot hold the point.
    const auto fine = std::upper_bound(p.begin(), p.end(), x + margine,
                                       [](double v, const Scatola& b) { return v < b.min[0]; });
    // The search for fine has already settled the lower x side, so x is tested here against the
    // upper side alone. With x = 100 and margine = 1, boxes starting at 101 or less are visited,
    // and one ending at 99 still passes.
    for (auto it = p.begin(); it != fine; ++it)
        if (x <= it->max[0] + margine && y >= it->min[1] - margine && y <= it->max[1] + margine &&
            z >= it->min[2] - margine && z <= it->max[2] + margine)
            out.push_back({piano, it->num});
    // The boxes come in order of x; callers get the members in order of number, which does not
    // depend on the geometry.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(inizio), out.end(),
              [](const TPianoNum& a, const TPianoNum& b) { return a.Num < b.Num; });
}

// While this object lives, getAsteNodo answers from an index instead of scanning the members. The
// index in use before is kept and put back at the end, so such scopes can be nested. Members and
// nodes must not change inside the scope, as the index would go on giving the old answer.
TIndiceAsteNodi::TIndiceAsteNodi(const TInputMovra& m) : m_(m), prima_(m.asteNodi_)
{
    m_.asteNodi_ = std::make_shared<const TAsteNodi>(m.GestioneAste, m.GestioneNodi);
}

TIndiceAsteNodi::~TIndiceAsteNodi()
{
    m_.asteNodi_ = prima_;
}

// Members with an end at the node, by storey and then by number. The index and the scan below give
// the same list in the same order, so a TIndiceAsteNodi around a series of calls changes the speed
// and not the result.
TVetPiano_Num TInputMovra::getAsteNodo(int piano, int nodo) const
{
    GestioneNodi.getNodo(piano, nodo); // range check
    if (asteNodi_)
        return asteNodi_->Estremi(piano, nodo);
    TVetPiano_Num r;
    for (int s = 0; s <= MaxPiani; ++s)
        for (int n = 1; n <= GestioneAste.numElementi(s); ++n) {
            const auto& a = GestioneAste.Elem(s, n).Asta;
            if ((a.Piano1 == piano && a.Filo1 == nodo) || (a.Piano2 == piano && a.Filo2 == nodo))
                r.push_back({s, n});
        }
    return r;
}

bool TInputMovra::eliminaColonnaStrati(int colonna)
{
    // Looked up ahead of everything else, so a number refused here leaves the model untouched.
    ColonneStratigrafiche->getColonna(colonna);
    bool usata = false;
    // Listeners can declare the column in use for reasons the model does not know; the searches
    // below add the plinths and the walls.
    OnTipologiaStratiEliminaColonna.Emetti(colonna, usata);
    for (int s = 0; s <= MaxPiani && !usata; ++s)
        for (const auto& p : Plinti.Dati()[static_cast<std::size_t>(s)])
            usata = usata || p.ColonnaStrati == colonna;
    // A retaining wall's thrust is computed from its column too.
    Muri.PerOgni([&](const TMur& w) { usata = usata || w.ColonnaStrati == colonna; });
    if (usata)
        return false;
    // The three steps form one group: the first two leave it open and the last closes it. One undo
    // thus restores the column together with the numbers that refer to it.
    ModificaConSnapshot(this, *ColonneStratigrafiche, [colonna](vantor2::TEditorStrati& e) { e.eliminaColonna(colonna); },
                        GetEventoModifica_Info(CodiceElemento::Plinti, CodiceOperazione::Eliminato), false);
    // Plinths on later columns follow their column down.
    ModificaConSnapshot(this, Plinti.Dati(), [colonna](auto& d) {
        // Deleting column 2 takes a plinth on column 3 to 2 and leaves one on column 1 alone. None
        // can be on column 2 itself, as that was refused above.
        for (auto& v : d) for (auto& p : v) if (p.ColonnaStrati > colonna) --p.ColonnaStrati;
    }, GetEventoModifica_Info(CodiceElemento::Plinti, CodiceOperazione::ModificatiPiu), false);
    // So do the walls: left alone they would take their thrust from the
    // column that followed theirs.
    ModificaConSnapshot(this, Muri.Dati(), [colonna](auto& d) {
        for (auto& v : d) for (auto& w : v) if (w.ColonnaStrati > colonna) --w.ColonnaStrati;
    }, GetEventoModifica_Info(CodiceElemento::Muri, CodiceOperazione::ModificatiPiu), true);
    return true;
}

// Leaves the three output values as the caller set them and returns false when no listener is
// attached, so the caller can tell an answer from its own defaults.
bool TInputMovra::ChiediDatiPilComp(const TEventoGetDatiPilComp_Info& info, uint8_t& spessCamDefault, float& jt, float& pesoSez)
{
    if (OnDatiPilComp.Vuoto())
        return false;
    OnDatiPilComp.Emetti(info, spessCamDefault, jt, pesoSez);
    return true;
}

// Six spring stiffnesses of the plinth on a fixed line. They are worked out by the listener of
// OnCalcolaMollePlinti; with no plinth there, or nobody listening, all six stay zero.
vantor::TArrayChk<float, 1, 6> TInputMovra::CalcolaMollePlinto(int filo, int piano)
{
    vantor::TArrayChk<float, 1, 6> k{};
    const auto p = Plinti.getPlinto(filo, piano);
    if (p.Tipo <= 0)
        return k;
    const auto& tipo = EditorTipologiePlinti.getTipo(p.Tipo);
    // A plinth type without a concrete number falls back to the first concrete of the table.
    const int nMat = tipo.NumMatCls >= 1 ? tipo.NumMatCls : 1;
    const auto& m = DatiGenModello.StrutturaDatiGenerali.Materiali;
    OnCalcolaMollePlinti.Emetti(tipo, EditorMateriali.Cls(nMat), m.WinklerTrasl, m.WinklerTrasl, k);
    return k;
}

// The four tables are emptied before the request, so without a listener the caller gets empty
// tables and not the remains of a former wind direction.
void TInputMovra::CalcolaDefinizioniVentoAutomatico(float angolo, TMatInteger& tampSopravento, TMatInteger& pareteSopravento,
                                                    TMatInteger& tampSottovento, TMatInteger& pareteSottovento) const
{
    tampSopravento.clear();
    pareteSopravento.clear();
    tampSottovento.clear();
    pareteSottovento.clear();
    OnCalcoloDefinizioniVentoAutomatico.Emetti(angolo, tampSopravento, pareteSopravento, tampSottovento, pareteSottovento);
}

// Lets the listener edit a truss on a copy and stores it only when it reports a change and the
// data pass their own check. False means nothing was changed; a refused truss throws, with the
// model still as before.
bool TInputMovra::ModificaTravatura(int piano, int num, bool conversione)
{
    TElementoAsta e = GestioneAste.Elem(piano, num);
    if (e.Asta.SottoTipo != TTipoElementoAsta::Travatura)
        throw vantor::EMovra("L'asta non è una travatura reticolare");
    // The member holds its truss data in a list with no entry until they are first edited; in that
    // case editing starts from the defaults.
    TTRV_Dati dati = e.Travatura.empty() ? TTRV_Dati{} : e.Travatura.front();
    bool modificata = false;
    OnInputTravRet.Emetti(conversione, dati, modificata);
    if (!modificata)
        return false;
    // An empty text means the data are accepted; otherwise the text is the reason shown to the
    // user.
    const std::string errore = dati.Controlla();
    if (!errore.empty())
        throw vantor::EMovra(errore);
    e.Travatura = {dati};
    // The whole member is replaced, truss included, as one undo step closed at once.
    GestioneAste.Sostituisci(piano, num, e, GetEventoModifica_Info(CodiceElemento::Aste, CodiceOperazione::ModificatoUno), true);
    return true;
}

// ---------------------------------------------------------------- building

void TInputMovra::ImpostaVento(const TVento& v, bool ultimaOpGruppo)
{
    // Tested before the snapshot, so a refused wind definition leaves the present one and adds
    // nothing to the history.
    if (v.NumPressioni > TVento::MaxPressioni)
        throw vantor::EMovra("Si possono definire al massimo 40 coefficienti di pressione");
    ModificaConSnapshot(this, Vento, [&](TVento& x) { x = v; },
                        GetEventoModifica_Info(CodiceElemento::Carichi, CodiceOperazione::ModificatiPiu), ultimaOpGruppo);
}

void TInputMovra::ImpostaNeve(const TNeve& n, bool ultimaOpGruppo)
{
    ModificaConSnapshot(this, Neve, [&](TNeve& x) { x = n; },
                        GetEventoModifica_Info(CodiceElemento::Carichi, CodiceOperazione::ModificatiPiu), ultimaOpGruppo);
}

void TInputMovra::ImpostaPiano(int piano, const std::string& nome, float altezza, bool ultimaOpGruppo)
{
    // Storey 0 is the foundation level, which cannot be redefined from here.
    if (piano < 1 || piano > MaxPiani)
        vantor::LanciaRangeError(piano, 1, MaxPiani);
    // Written as a negation so that a value that is not a number is refused too: it would pass a
    // plain altezza < 0.
    if (!(altezza >= 0) || altezza > 10000)
        throw vantor::EMovra("Altezza del piano non valida: deve essere compresa tra 0 e 10000 cm");
    // The levels must be taken before the height changes. Both the loop over the fixed-line nodes
    // and RiallineaQuote need to know how far each storey has moved.
    std::vector<double> prima(MaxPiani + 1);
    for (int s = 0; s <= MaxPiani; ++s)
        prima[static_cast<std::size_t>(s)] = DatiGenModello.getQuotaPiano(s);
    ModificaConSnapshot(this, DatiGenModello.StrutturaDatiGenerali, [&](TStrutturaDatiGenerali& d) {
        d.Piani[piano].Nome = nome;
        d.Piani[piano].Altezza = altezza;
        // Defining a storey beyond the last one extends the building up to it, and a lower one
        // never shortens it: with 2 storeys, setting storey 5 gives 5, then setting storey 1
        // leaves 5.
        d.NumPiani = std::max(d.NumPiani, piano);
    }, GetEventoModifica_Info(CodiceElemento::Piani, CodiceOperazione::ModificatoUno), false);
    // Every storey above moves with the one changed: the fixed-line nodes
    // there follow their level, keeping the offset a height alignment gave
    // them; those of a new storey are made at its level (AssicuraNodiFili).
    for (int s = 0; s <= MaxPiani; ++s) {
        const double vecchia = prima[static_cast<std::size_t>(s)], dz = DatiGenModello.getQuotaPiano(s) - vecchia;
        if (dz == 0)
            continue;
        // The nodes on the fixed lines are the first numFili of a storey; the free ones that
        // follow are left to RiallineaQuote.
        const int n = std::min(FiliFissi.numFili(), GestioneNodi.numElementi(s));
        for (int f = 1; f <= n; ++f) {
            // A copy is needed, as setCoordinate replaces the very element being read.
            const TNodo v = GestioneNodi.Elem(s, f);
            // A node that stood on the old level is put exactly on the new one, so repeated
            // changes do not pile up rounding. The others move by the difference: when a level
            // goes from 300 to 350, a node at 320 goes to 370.
            const float z = std::abs(v.Z - vecchia) < 1e-3 ? QuotaPiano(s) : static_cast<float>(v.Z + dz);
            GestioneNodi.setCoordinate(s, f, v.X, v.Y, z, false);
        }
    }
    const int ultimo = std::max(piano, DatiGenModello.StrutturaDatiGenerali.NumPiani);
    // Comes after the shift above, so nodes created now, already at the new levels, are not moved
    // a second time.
    for (int s = 0; s <= ultimo; ++s)
        AssicuraNodiFili(s, false);
    RiallineaQuote(prima, GetEventoModifica_Info(CodiceElemento::Piani, CodiceOperazione::ModificatoUno));
    // The steps so far have left the group open; closing it here makes the new height and all that
    // followed from it a single undo step.
    if (ultimaOpGruppo)
        terminaGruppoOpInput(GetEventoModifica_Info(CodiceElemento::Piani, CodiceOperazione::ModificatoUno));
}

// Columns, walls and free nodes keep their place relative to the storey
// levels: each end follows the level it stood on (`prima`, per storey), so a
// column or wall of the storey changed stretches and everything above moves.
void TInputMovra::RiallineaQuote(const std::vector<double>& prima, int32_t info)
{
    // How far each level moved. A storey's elements stand between level s - 1 and level s, so most
    // of what follows compares two neighbouring entries.
    std::vector<double> delta(MaxPiani + 1);
    bool mosso = false;
    for (int s = 0; s <= MaxPiani; ++s) {
        const auto i = static_cast<std::size_t>(s);
        delta[i] = DatiGenModello.getQuotaPiano(s) - prima[i];
        mosso = mosso || delta[i] != 0;
    }
    // A change of name alone moves nothing and adds no steps here.
    if (!mosso)
        return;
    auto d = [&](int s) { return delta[static_cast<std::size_t>(s)]; };
    auto sposta = [](float& v, double dz) { v = static_cast<float>(v + dz); };
    bool pilastri = false;
    // Looks for a column that is really affected before copying the table, since the snapshot
    // stores the whole column table twice in the journal.
    for (int s = 1; s <= MaxPiani && !pilastri; ++s)
        for (const auto& p : Pilastri.Dati()[static_cast<std::size_t>(s)])
            pilastri = pilastri || (!(p == TPilastro{}) && (d(s - 1) != 0 || d(s) != 0));
    if (pilastri)
        ModificaConSnapshot(this, Pilastri.Dati(), [&](auto& dati) {
            for (int s = 1; s <= MaxPiani; ++s)
                for (auto& p : dati[static_cast<std::size_t>(s)]) {
                    // A record equal to a default one is an empty place, a fixed line without a
                    // column. Moving its levels would make it differ from the default and so pass
                    // for a column.
                    if (p == TPilastro{})
                        continue;
                    sposta(p.QuotaIni, d(s - 1));
                    sposta(p.QuotaFin, d(s));
                    // If storey 2 grows by 50, its columns keep their foot, raise their head and
                    // become 50 taller, while those of storey 3 move up by 50 at both ends with
                    // the same height. The floor at zero guards a column already shorter than the
                    // reduction.
                    p.Altezza = std::max(0.0f, static_cast<float>(p.Altezza + d(s) - d(s - 1)));
                }
        }, info, false);
    for (int s = 1; s <= MaxPiani; ++s) {
        if (d(s - 1) == 0 && d(s) == 0)
            continue;
        for (int n = 1; n <= Muri.numElementi(s); ++n) {
            TMur m = Muri.Elem(s, n);
            // Both values are levels of the wall's base, one for each end, so both follow the
            // level below the storey; the change at the top goes into the height.
            sposta(m.Z1, d(s - 1));
            sposta(m.Z2, d(s - 1));
            m.Altezza = std::max(0.0f, static_cast<float>(m.Altezza + d(s) - d(s - 1)));
            Muri.Sostituisci(s, n, m, info, false);
        }
    }
    // Free nodes: a storey that moves as a whole takes them along; where only
    // its top moves, those on the top level go with it.
    for (int s = 0; s <= MaxPiani; ++s) {
        if (d(s) == 0)
            continue;
        const double vecchia = prima[static_cast<std::size_t>(s)];
        for (int n = FiliFissi.numFili() + 1; n <= GestioneNodi.numElementi(s); ++n) {
            const TNodo& v = GestioneNodi.Elem(s, n);
            // With storey 2 raised by 50, level 1 stays and level 2 moves: of the free nodes of
            // storey 2 just those on the old top level go along, and one at mid-height stays. In
            // storey 3 both levels move alike, so all its free nodes are taken.
            if (s > 0 && d(s - 1) != d(s) && std::abs(v.Z - vecchia) > 1e-3)
                continue;
            GestioneNodi.setCoordinate(s, n, v.X, v.Y, static_cast<float>(v.Z + d(s)), false);
        }
    }
}

namespace {
// Storey `piano` leaves a per-storey table; the later ones move down and an
// empty storey closes the table.
template <class V>
void TogliPiano(V& dati, int piano)
{
    // The table keeps its length, since the loops over storeys run from 0 to MaxPiani without
    // asking its size.
    dati.erase(dati.begin() + piano);
    dati.emplace_back();
}
} // namespace

void TInputMovra::EliminaPiano(int piano, bool ultimaOpGruppo)
{
    // All the refusals and all the new tables are worked out on copies before the first change is
    // recorded, so a storey that cannot be removed leaves the model exactly as it was.
    const int nPiani = DatiGenModello.StrutturaDatiGenerali.NumPiani;
    if (piano < 1)
        throw vantor::EMovra("Il piano di fondazione non può essere eliminato");
    if (piano > nPiani)
        throw vantor::EMovra("Il piano " + std::to_string(piano) + " non è stato definito");
    const int nFili = FiliFissi.numFili();
    // Taken now, while the storey is still in the general data: it is the drop of everything
    // above.
    const double altezza = DatiGenModello.getAltezzaPiano(piano);

    // Members kept that reach the storey: the columns of the storey above
    // drop onto the fixed-line nodes of the level below; any other reference
    // would be left without its node.
    auto aste = GestioneAste.Dati();
    for (int s = 0; s <= MaxPiani; ++s) {
        // The storey's own members disappear with it, so their ends do not matter.
        if (s == piano)
            continue;
        for (std::size_t i = 0; i < aste[static_cast<std::size_t>(s)].size(); ++i) {
            auto& a = aste[static_cast<std::size_t>(s)][i].Asta;
            // The storey number is held by address because it is rewritten in place; the node
            // number is just read.
            for (auto [pianoNodo, nodo] : {std::pair<uint8_t*, int32_t>{&a.Piano1, a.Filo1}, {&a.Piano2, a.Filo2}}) {
                // Ends below the storey keep their reference.
                if (*pianoNodo < piano)
                    continue;
                if (*pianoNodo > piano) {
                    --*pianoNodo;
                    continue;
                }
                if (s != piano + 1 || nodo < 1 || nodo > nFili || nodo > GestioneNodi.numElementi(piano - 1))
                    throw vantor::EMovra("Il piano " + std::to_string(piano) + " non può essere eliminato: l'asta " +
                                         std::to_string(i + 1) + " del piano " + std::to_string(s) +
                                         " usa un suo nodo");
                *pianoNodo = static_cast<uint8_t>(piano - 1);
            }
        }
    }
    // Empty means without members, walls, slabs, loads, beam lines, columns or plinths. Nodes are
    // not counted, as the fixed lines give a storey its nodes anyway.
    bool vuoto = aste[static_cast<std::size_t>(piano)].empty();
    for (const TGestioneElementi* c : std::initializer_list<const TGestioneElementi*>{&Muri, &SolaiMaglie, &SolaiPlatee, &Volte, &Carichi, &Travi})
        vuoto = vuoto && c->numElementi(piano) == 0;
    for (const auto& p : Pilastri.Dati()[static_cast<std::size_t>(piano)]) vuoto = vuoto && p == TPilastro{};
    for (const auto& p : Plinti.Dati()[static_cast<std::size_t>(piano)]) vuoto = vuoto && p == TPlinto{};
    // An empty storey leaves the results valid, as adding one does.
    const int32_t info = GetEventoModifica_Info(
        CodiceElemento::Piani, vuoto && piano == nPiani ? CodiceOperazione::Eliminato : CodiceOperazione::EliminatiPiu);

    // Everything that stood above the storey drops by its height.
    TogliPiano(aste, piano);
    auto nodi = GestioneNodi.Dati();
    TogliPiano(nodi, piano);
    auto muri = Muri.Dati();
    TogliPiano(muri, piano);
    auto pilastri = Pilastri.Dati();
    TogliPiano(pilastri, piano);
    auto abbassa = [altezza](float& v) { v = static_cast<float>(v - altezza); };
    // The row has already been taken out, so index piano now holds what used to be the storey
    // above; starting there lowers exactly what stood over the removed one.
    for (int s = piano; s <= MaxPiani; ++s) {
        const auto i = static_cast<std::size_t>(s);
        for (auto& n : nodi[i]) abbassa(n.Z);
        for (auto& m : muri[i]) { abbassa(m.Z1); abbassa(m.Z2); }
        // Empty column places must stay equal to the default record, by which they are recognised.
        for (auto& p : pilastri[i])
            if (!(p == TPilastro{})) { abbassa(p.QuotaIni); abbassa(p.QuotaFin); }
    }

    TStrutturaDatiGenerali dati = DatiGenModello.StrutturaDatiGenerali;
    TStrutturaDatiGenerali predefiniti;
    ImpostaDefaultDatiGenerali(predefiniti, false);
    // Height, name and use category move down by one storey together with the tables above; the
    // last place, which has nothing above it to copy, takes the default values.
    for (int s = piano; s < MaxPiani; ++s) {
        dati.Piani[s] = dati.Piani[s + 1];
        dati.DestinazioniUso[s] = dati.DestinazioniUso[s + 1];
    }
    dati.Piani[MaxPiani] = predefiniti.Piani[MaxPiani];
    dati.DestinazioniUso[MaxPiani] = predefiniti.DestinazioniUso[MaxPiani];
    dati.NumPiani = nPiani - 1;
    // A control point chosen on the removed storey has lost its node and goes back to automatic;
    // one on a higher storey follows it down.
    auto& pc = dati.Opzioni.PuntoControllo;
    if (pc.Tipo != TTipoPuntoControllo::Automatico && pc.Piano == piano) {
        pc.Tipo = TTipoPuntoControllo::Automatico;
        pc.Piano = pc.Nodo = 0;
    } else if (pc.Piano > piano) {
        --pc.Piano;
    }

    // From here on nothing is refused. The lambdas can move out of the prepared copies because
    // each runs once: redo does not call them again but restores the snapshot taken after the
    // change.
    ModificaConSnapshot(this, DatiGenModello.StrutturaDatiGenerali, [&](auto& d) { d = std::move(dati); }, info, false);
    ModificaConSnapshot(this, GestioneAste.Dati(), [&](auto& d) { d = std::move(aste); }, info, false);
    ModificaConSnapshot(this, GestioneNodi.Dati(), [&](auto& d) { d = std::move(nodi); }, info, false);
    ModificaConSnapshot(this, Muri.Dati(), [&](auto& d) { d = std::move(muri); }, info, false);
    ModificaConSnapshot(this, Pilastri.Dati(), [&](auto& d) { d = std::move(pilastri); }, info, false);
    // This table and the following ones just lose their row. The member numbers in the beam lines
    // stay valid, since members are numbered within a storey and both tables drop the same row.
    ModificaConSnapshot(this, Plinti.Dati(), [&](auto& d) { TogliPiano(d, piano); }, info, false);
    for (TSolai* c : {&SolaiMaglie, &SolaiPlatee, &Volte})
        ModificaConSnapshot(this, c->Dati(), [&](auto& d) { TogliPiano(d, piano); }, info, false);
    ModificaConSnapshot(this, Carichi.Dati(), [&](auto& d) { TogliPiano(d, piano); }, info, false);
    ModificaConSnapshot(this, Travi.Dati(), [&](auto& d) { TogliPiano(d, piano); }, info, false);
    if (ultimaOpGruppo)
        terminaGruppoOpInput(info);
}

// Nodes 1..numFili of a storey sit on the fixed lines; a new one at the
// storey's level, one already there keeps its height (a height alignment
// may have moved it off the level; a change of level moves it, RiallineaQuote).
void TInputMovra::AssicuraNodiFili(int piano, bool ultimaOpGruppo)
{
    // Also brings existing nodes back onto their line in plan, so it can be called again at any
    // time: a storey already in order records no step.
    const float z = QuotaPiano(piano);
    for (int f = 1; f <= FiliFissi.numFili(); ++f) {
        const auto filo = FiliFissi.getFilo(f);
        TNodo n;
        n.Tipo = 0;
        n.X = filo.X; n.Y = filo.Y; n.Z = z;
        if (f <= GestioneNodi.numElementi(piano)) {
            const auto& v = GestioneNodi.Elem(piano, f);
            // Just the plan position is compared; a different height is legitimate and is kept.
            if (v.X != n.X || v.Y != n.Y) {
                TNodo w = v;
                w.X = n.X; w.Y = n.Y;
                GestioneNodi.Sostituisci(piano, f, w, GetEventoModifica_Info(CodiceElemento::Nodi, CodiceOperazione::ModificatiPiu), false);
            }
        } else {
            // Insertion appends, and the lines are taken in order, so the new node gets number f:
            // at this point the storey holds exactly f - 1 nodes.
            GestioneNodi.Inserisci(piano, n, GetEventoModifica_Info(CodiceElemento::Nodi, CodiceOperazione::CreatiPiu), false);
        }
    }
    if (ultimaOpGruppo)
        terminaGruppoOpInput(GetEventoModifica_Info(CodiceElemento::Nodi, CodiceOperazione::CreatiPiu));
}

int TInputMovra::AggiungiFiloFisso(float x, float y, bool ultimaOpGruppo)
{
    // Two lines may not lie within half a centimetre of each other in both directions: with one at
    // (0, 0), a line at (0.4, 0.4) is refused and one at (0.6, 0) accepted. The search precedes
    // any change.
    for (int f = 1; f <= FiliFissi.numFili(); ++f) {
        const auto g = FiliFissi.getFilo(f);
        if (std::abs(g.X - x) < 0.5f && std::abs(g.Y - y) < 0.5f)
            throw vantor::EMovra("Esiste già il filo fisso " + std::to_string(f) + " in questa posizione");
    }
    // Free nodes would be renumbered by a new fixed line.
    for (int s = 0; s <= MaxPiani; ++s)
        if (GestioneNodi.numElementi(s) > FiliFissi.numFili())
            throw vantor::EMovra("Non si possono aggiungere fili fissi a un modello con nodi liberi");
    const int32_t info = GetEventoModifica_Info(CodiceElemento::FiliFissi, CodiceOperazione::CreatoUno);
    // The new line goes to the end, so the numbers of the existing ones, used throughout the
    // model, do not change.
    ModificaConSnapshot(this, FiliFissi.Dati(), [&](std::vector<TFilo>& v) { v.push_back({x, y, 0, 0, 0}); }, info, false);
    // The line gets a node on each defined storey, foundation level included. Storeys defined
    // later receive theirs through ImpostaPiano.
    const int nPiani = DatiGenModello.StrutturaDatiGenerali.NumPiani;
    for (int s = 0; s <= nPiani; ++s)
        AssicuraNodiFili(s, false);
    if (ultimaOpGruppo)
        terminaGruppoOpInput(info);
    return FiliFissi.numFili();
}

void TInputMovra::CancellaFiloFisso(int filo, bool ultimaOpGruppo)
{
    FiliFissi.getFilo(filo);
    // One use anywhere is enough to refuse the deletion. The searches run one after the other and
    // the later ones are skipped as soon as a use is found.
    bool usato = false;
    for (int g = 1; g <= GestioneAste.getNumElemsGlob() && !usato; ++g) {
        const auto a = GestioneAste.getAstaGlob(g);
        usato = a.Filo1 == filo || a.Filo2 == filo;
    }
    for (int g = 1; g <= Muri.getNumElemsGlob() && !usato; ++g) {
        int s, n;
        const auto m = Muri.getMuroGlob(g, s, n);
        usato = m.Filo1 == filo || m.Filo2 == filo;
    }
    for (TSolai* c : {&SolaiMaglie, &SolaiPlatee, &Volte})
        for (int g = 1; g <= c->getNumElemsGlob() && !usato; ++g) {
            int s, n;
            const auto x = c->getMagliaGlob(g, s, n);
            for (int i = 1; i <= x.NumVertici; ++i) usato = usato || x.Vertici[i] == filo;
        }
    for (int g = 1; g <= Carichi.getNumElemsGlob() && !usato; ++g) {
        int s, n;
        const auto c = Carichi.getCaricoGlob(g, s, n);
        usato = c.Filo1 == filo || c.Filo2 == filo;
    }
    // A storey with free nodes refuses the deletion as well, since taking out a fixed-line node
    // would change the numbers of the free nodes after it.
    for (int s = 0; s <= MaxPiani && !usato; ++s)
        usato = Plinti.esisteElemento(filo, s) || GestioneNodi.numElementi(s) > FiliFissi.numFili();
    if (usato)
        throw vantor::EMovra("Il filo fisso " + std::to_string(filo) + " è usato dal modello e non può essere eliminato");
    const int32_t info = GetEventoModifica_Info(CodiceElemento::FiliFissi, CodiceOperazione::Eliminato);
    for (int s = 0; s <= MaxPiani; ++s)
        if (filo <= GestioneNodi.numElementi(s))
            GestioneNodi.Elimina(s, filo, info, false);
    ModificaConSnapshot(this, FiliFissi.Dati(), [&](std::vector<TFilo>& v) { v.erase(v.begin() + (filo - 1)); }, info, false);
    // In this table a place in the row is the number of the fixed line, so the line's place is
    // taken out with it. Rows are not all of the same length, hence the test on the size.
    ModificaConSnapshot(this, Pilastri.Dati(), [&](auto& d) {
        for (auto& v : d) if (static_cast<int>(v.size()) >= filo) v.erase(v.begin() + (filo - 1));
    }, info, false);
    if (ultimaOpGruppo)
        terminaGruppoOpInput(info);
}

// Moves a fixed line in plan with all that stands on it. Members need no change of their own, as
// they refer to nodes by number and the nodes are moved; the walls hold their own coordinates and
// are rewritten.
void TInputMovra::ModificaFiloFisso(int filo, float x, float y, bool ultimaOpGruppo)
{
    FiliFissi.getFilo(filo);
    for (int f = 1; f <= FiliFissi.numFili(); ++f) {
        const auto g = FiliFissi.getFilo(f);
        // The line itself is left out of the comparison, otherwise a move of less than half a
        // centimetre would be refused as a duplicate of its own position.
        if (f != filo && std::abs(g.X - x) < 0.5f && std::abs(g.Y - y) < 0.5f)
            throw vantor::EMovra("Esiste già il filo fisso " + std::to_string(f) + " in questa posizione");
    }
    const int32_t info = GetEventoModifica_Info(CodiceElemento::FiliFissi, CodiceOperazione::ModificatoUno);
    ModificaConSnapshot(this, FiliFissi.Dati(), [&](std::vector<TFilo>& v) {
        v[static_cast<std::size_t>(filo - 1)].X = x;
        v[static_cast<std::size_t>(filo - 1)].Y = y;
    }, info, false);
    for (int s = 0; s <= MaxPiani; ++s) {
        // The height of each node is passed on unchanged, so an alignment made earlier survives
        // the move.
        if (filo <= GestioneNodi.numElementi(s))
            GestioneNodi.setCoordinate(s, filo, x, y, GestioneNodi.Elem(s, filo).Z, false);
        for (int n = 1; n <= Muri.numElementi(s); ++n) {
            TMur m = Muri.Elem(s, n);
            if (m.Filo1 != filo && m.Filo2 != filo)
                continue;
            // The two ends are tested separately: usually one moves and the wall turns or
            // stretches about the other.
            if (m.Filo1 == filo) { m.X1 = x; m.Y1 = y; }
            if (m.Filo2 == filo) { m.X2 = x; m.Y2 = y; }
            Muri.Sostituisci(s, n, m, info, false);
        }
    }
    if (ultimaOpGruppo)
        terminaGruppoOpInput(info);
}

void TInputMovra::CancellaTelaio(int telaio, bool ultimaOpGruppo)
{
    Telai.getFili(telaio);
    // The frames after the deleted one take the number before theirs.
    ModificaConSnapshot(this, Telai.Dati(), [&](auto& t) { t.erase(t.begin() + (telaio - 1)); },
                        GetEventoModifica_Info(CodiceElemento::Telai, CodiceOperazione::Eliminato), ultimaOpGruppo);
}

int TInputMovra::AggiungiTelaio(const std::vector<int32_t>& fili, bool ultimaOpGruppo)
{
    if (fili.size() < 2)
        throw vantor::EMovra("Un telaio deve comprendere almeno due fili fissi");
    // All the lines are looked up before the frame is stored, so a number refused halfway through
    // the list leaves no partial frame.
    for (int f : fili)
        FiliFissi.getFilo(f);
    ModificaConSnapshot(this, Telai.Dati(), [&](auto& t) { t.push_back(fili); },
                        GetEventoModifica_Info(CodiceElemento::Telai, CodiceOperazione::CreatoUno), ultimaOpGruppo);
    return Telai.numElems();
}

int TInputMovra::InserisciPilastro(int filo, int piano, int sezione, bool ultimaOpGruppo)
{
    FiliFissi.getFilo(filo);
    if (piano < 1 || piano > DatiGenModello.StrutturaDatiGenerali.NumPiani)
        throw vantor::EMovra("Il piano " + std::to_string(piano) + " non è stato definito");
    EditorTipologie.Tipologia(sezione);
    // A fixed line can have one column per storey; a record with a section type marks the place as
    // taken.
    if (Pilastri.getPilastro(filo, piano).Sezione > 0)
        throw vantor::EMovra("Esiste già un pilastro sul filo " + std::to_string(filo) + " al piano " + std::to_string(piano));
    const int32_t info = GetEventoModifica_Info(CodiceElemento::Aste, CodiceOperazione::CreatoUno);
    TElementoAsta e;
    e.Asta.Filo1 = filo; e.Asta.Piano1 = static_cast<uint8_t>(piano - 1);
    e.Asta.Filo2 = filo; e.Asta.Piano2 = static_cast<uint8_t>(piano);
    e.Asta.TipoAsta = TTipoAsta::Pilastro;
    e.Asta.Sezione = vantor::NarrowChk<int16_t>(sezione);
    // The member goes in first because the column record needs its number.
    const int n = GestioneAste.Inserisci(piano, e, info, false);
    TPilastro p;
    p.Sezione = e.Asta.Sezione;
    p.Altezza = static_cast<float>(DatiGenModello.getAltezzaPiano(piano));
    p.NumAsta = n;
    p.QuotaIni = QuotaPiano(piano - 1);
    p.QuotaFin = QuotaPiano(piano);
    // The lambda writes through Mut instead of its argument; both lead to the same table, which
    // the snapshot copies before and after.
    ModificaConSnapshot(this, Pilastri.Dati(), [&](auto&) { Pilastri.Mut(filo, piano) = p; }, info, false);
    if (ultimaOpGruppo)
        terminaGruppoOpInput(info);
    return n;
}

int TInputMovra::InserisciTrave(int filo1, int filo2, int piano, int sezione, bool ultimaOpGruppo)
{
    FiliFissi.getFilo(filo1);
    FiliFissi.getFilo(filo2);
    if (filo1 == filo2)
        throw vantor::EMovra("Una trave deve collegare due fili fissi diversi");
    // Storey 0 is accepted, unlike for columns: a beam lies in one level, and the foundation level
    // can have its own.
    if (piano < 0 || piano > DatiGenModello.StrutturaDatiGenerali.NumPiani)
        throw vantor::EMovra("Il piano " + std::to_string(piano) + " non è stato definito");
    EditorTipologie.Tipologia(sezione);
    if (Travi.getNumTraveFF(filo1, filo2, piano) > 0)
        throw vantor::EMovra("Esiste già una trave tra i fili " + std::to_string(filo1) + " e " + std::to_string(filo2));
    const int32_t info = GetEventoModifica_Info(CodiceElemento::Aste, CodiceOperazione::CreatoUno);
    TElementoAsta e;
    e.Asta.Filo1 = filo1; e.Asta.Piano1 = static_cast<uint8_t>(piano);
    e.Asta.Filo2 = filo2; e.Asta.Piano2 = static_cast<uint8_t>(piano);
    e.Asta.TipoAsta = TTipoAsta::Trave;
    e.Asta.Sezione = vantor::NarrowChk<int16_t>(sezione);
    // As with columns, the member comes first and the beam record then names it by the number
    // received.
    const int n = GestioneAste.Inserisci(piano, e, info, false);
    TTrave t;
    t.Filo1 = filo1; t.Filo2 = filo2; t.Sezione = e.Asta.Sezione; t.NumAsta = n;
    Travi.Inserisci(piano, t, info, false);
    if (ultimaOpGruppo)
        terminaGruppoOpInput(info);
    return n;
}

int TInputMovra::InserisciMuro(int filo1, int filo2, int piano, float spessore, uint8_t tipoMateriale, uint8_t numMateriale,
                               bool ultimaOpGruppo)
{
    const auto a = FiliFissi.getFilo(filo1), b = FiliFissi.getFilo(filo2);
    if (filo1 == filo2)
        throw vantor::EMovra("Un muro deve collegare due fili fissi diversi");
    // A wall rises from the level below, so it needs one and cannot belong to storey 0.
    if (piano < 1 || piano > DatiGenModello.StrutturaDatiGenerali.NumPiani)
        throw vantor::EMovra("Il piano " + std::to_string(piano) + " non è stato definito");
    // The negated test also refuses a value that is not a number.
    if (!(spessore > 0) || spessore > 500)
        throw vantor::EMovra("Spessore del muro non valido");
    if (numMateriale < 1 || numMateriale > vantor2::NumMaterialiPerTipo)
        vantor::LanciaRangeError(numMateriale, 1, vantor2::NumMaterialiPerTipo);
    TMur m;
    m.Filo1 = filo1; m.Filo2 = filo2; m.TipoMateriale = tipoMateriale; m.NumMateriale = numMateriale;
    m.X1 = a.X; m.Y1 = a.Y; m.X2 = b.X; m.Y2 = b.Y;
    // The wall stands on the lower level of its storey along its whole length and reaches the
    // upper one through its height.
    m.Z1 = m.Z2 = QuotaPiano(piano - 1);
    m.Altezza = static_cast<float>(DatiGenModello.getAltezzaPiano(piano));
    m.Spessore = spessore;
    // A single insertion, so the collection itself closes the group when asked to.
    return Muri.Inserisci(piano, m, GetEventoModifica_Info(CodiceElemento::Muri, CodiceOperazione::CreatoUno), ultimaOpGruppo);
}

int TInputMovra::InserisciSolaio(TSolai& coll, const std::vector<int>& fili, int piano, int tipoSolaio, bool ultimaOpGruppo)
{
    TSol s;
    // The number of corners is set first because ControllaMaglia judges the panel by it, before
    // the loop fills in the corners.
    s.NumVertici = vantor::NarrowChk<int16_t>(fili.size());
    TSolai::ControllaMaglia(s);
    for (std::size_t i = 0; i < fili.size(); ++i) {
        FiliFissi.getFilo(fili[i]);
        s.Vertici[static_cast<long long>(i) + 1] = vantor::NarrowChk<int16_t>(fili[i]);
    }
    if (piano < 0 || piano > DatiGenModello.StrutturaDatiGenerali.NumPiani)
        throw vantor::EMovra("Il piano " + std::to_string(piano) + " non è stato definito");
    // Twice the signed area of the outline; the index wraps round to close it from the last corner
    // to the first. A square of 100 by 100 gives 20000. Its sign depends on the direction of
    // travel, so the test uses the absolute value and both directions are accepted.
    double area2 = 0;
    for (std::size_t i = 0; i < fili.size(); ++i) {
        const auto a = FiliFissi.getFilo(fili[i]), b = FiliFissi.getFilo(fili[(i + 1) % fili.size()]);
        area2 += static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y;
    }
    if (std::abs(area2) < 1.0)
        throw vantor::EMovra("Il contorno del solaio ha area nulla");
    // The values of the slab type are copied into the panel. Without a type the panel keeps its
    // default values.
    if (tipoSolaio > 0) {
        const auto& t = DatiGenModello.getTipoSolaio(tipoSolaio);
        s.TipoSolaio = static_cast<int16_t>(tipoSolaio);
        s.Spessore = t.Solaio.Spessore;
        s.G1 = t.Solaio.PesoProprio;
        s.G2 = t.G2;
        s.Q = t.Q;
        s.DestUso = t.DestUso;
        s.Angolo = 0;
        s.NumMateriale = t.Solaio.NumMatCls;
    }
    // The collection supplies the element code of the notice, so the same code serves floors,
    // foundation slabs and vaults.
    return coll.Inserisci(piano, s, GetEventoModifica_Info(coll.CodiceElementoModifica(), CodiceOperazione::CreatoUno), ultimaOpGruppo);
}

int TInputMovra::InserisciCarico(const TCarico& c, int piano, bool ultimaOpGruppo)
{
    // Both lines are looked up before the load is stored, so a line refused here adds no step to
    // the history.
    FiliFissi.getFilo(c.Filo1);
    FiliFissi.getFilo(c.Filo2);
    return Carichi.Inserisci(piano, c, GetEventoModifica_Info(CodiceElemento::Carichi, CodiceOperazione::CreatoUno), ultimaOpGruppo);
}

void TInputMovra::ImpostaPlinto(int filo, int piano, const TPlinto& p, bool ultimaOpGruppo)
{
    FiliFissi.getFilo(filo);
    // A type of 0 stands for no plinth and has nothing to look up; this is also how a plinth is
    // taken away.
    if (p.Tipo > 0)
        EditorTipologiePlinti.getTipo(p.Tipo);
    const int32_t info = GetEventoModifica_Info(CodiceElemento::Plinti, CodiceOperazione::ModificatoUno);
    ModificaConSnapshot(this, Plinti.Dati(), [&](auto&) { Plinti.Mut(filo, piano) = p; }, info, false);
    // The node repeats the plinth type, so it is updated in the same group and one undo restores
    // both. A storey where the line has no node yet just gets the plinth record.
    if (filo <= GestioneNodi.numElementi(piano))
        GestioneNodi.setTipoPlinto(piano, filo, p.Tipo, false);
    if (ultimaOpGruppo)
        terminaGruppoOpInput(info);
}

void TInputMovra::CancellaAsta(int piano, int num, bool ultimaOpGruppo)
{
    const auto a = GestioneAste.getAsta1(piano, num);
    const int32_t info = GetEventoModifica_Info(CodiceElemento::Aste, CodiceOperazione::Eliminato);
    // The beam line or column that made the member goes with it, unless the
    // member is a piece of a split beam: the line's record, on which its
    // loads, infill and drawings are read, then names the next piece along
    // the line, and goes only with the last. The later members of the
    // storey move down by one.
    for (int t = Travi.numElementi(piano); t >= 1; --t)
        if (Travi.Elem(piano, t).NumAsta == num) {
            // Worked out while the member still exists, as the pieces are found from its position.
            // The first entry is the member being deleted, because the record names it.
            const std::vector<int> pezzi = AsteDellaTrave(piano, t);
            if (pezzi.size() < 2) {
                // Removing a record moves the later ones down; the loop runs from the last to the
                // first, so none is skipped.
                Travi.Elimina(piano, t, info, false);
                continue;
            }
            TTrave x = Travi.Elem(piano, t);
            // This is still the number before the deletion; the next loop corrects it if needed.
            // With pieces 3 and 7, deleting 3 makes the record name 7 here and 6 below.
            x.NumAsta = pezzi[1];
            const int16_t sezione = GestioneAste.getAsta1(piano, pezzi[1]).Sezione;
            // The record repeats the section of the member it names. A piece without a type would
            // leave the line without one, so the record then keeps its own.
            if (sezione > 0)
                x.Sezione = sezione;
            Travi.Sostituisci(piano, t, x, info, false);
        }
    // The numbers after the deleted member drop by one, as the members themselves will when the
    // collection closes the gap.
    for (int t = 1; t <= Travi.numElementi(piano); ++t)
        if (Travi.Elem(piano, t).NumAsta > num) {
            TTrave x = Travi.Elem(piano, t);
            --x.NumAsta;
            Travi.Sostituisci(piano, t, x, info, false);
        }
    ModificaConSnapshot(this, Pilastri.Dati(), [&](auto& d) {
        // The same two cases for the columns: the record naming the member is emptied, and those
        // naming later members follow them down. A record without a member has number 0 and meets
        // neither condition.
        for (auto& p : vantor::At(d, piano)) {
            if (p.NumAsta == num) p = TPilastro{};
            else if (p.NumAsta > num) --p.NumAsta;
        }
    }, info, false);
    (void)a;
    // Last, since the steps before it look members up by the numbers they have until now.
    GestioneAste.Elimina(piano, num, info, false);
    if (ultimaOpGruppo)
        terminaGruppoOpInput(info);
}

// Replaces a member and, when its section or turn no longer agrees with the column or beam
// records, brings those along in the same undo group. The setters below pass through here, so they
// need no care of their own for the records. Undo and redo do not: they write the member directly,
// and the records have their own steps in the group.
void TGestioneAste::Sostituisci(int piano, int num, const TElementoAsta& e, int32_t info, bool ultimaOpGruppo)
{
    // A write that leaves the records as they are closes the group as the
    // collection would, with one notice.
    const bool allinea = modello_ && modello_->RecordAstaDaAllineare(piano, num, e.Asta);
    // The group is kept open when records follow. The member has to be stored first, because
    // AllineaSezioneRecordAsta reads the new section back from the collection.
    TCollezione::Sostituisci(piano, num, e, info, ultimaOpGruppo && !allinea);
    if (allinea)
        modello_->AllineaSezioneRecordAsta(piano, num, info, ultimaOpGruppo);
}

void TGestioneAste::setTipSezione(int piano, int num, int sezione, bool ultimaOpGruppo)
{
    TElementoAsta e = Elem(piano, num);
    // A number that does not fit the member's 16-bit field is refused by the checked conversion;
    // whether the type exists is for the caller to test, as ImpostaSezioneAsta does.
    e.Asta.Sezione = vantor::NarrowChk<int16_t>(sezione);
    Sostituisci(piano, num, e, Info(), ultimaOpGruppo);
}

void TGestioneAste::setRotazione(int piano, int num, float gradi, bool ultimaOpGruppo)
{
    TElementoAsta e = Elem(piano, num);
    e.Asta.Rotazione = gradi;
    Sostituisci(piano, num, e, Info(), ultimaOpGruppo);
}

void TInputMovra::ImpostaSezioneAsta(int piano, int num, int sezione, bool ultimaOpGruppo)
{
    GestioneAste.Elem(piano, num);
    // The type is looked up before the setter is called, which would store the number without
    // consulting the table.
    EditorTipologie.Tipologia(sezione);
    GestioneAste.setTipSezione(piano, num, sezione, ultimaOpGruppo);
}

namespace {

// The records of member `num` of storey `piano`, the member written as `a`,
// that hold another section type than it (or, a column's, another turn):
// the column records by their fixed line, the beam-line records by their
// number.
struct TRecordDiversi {
    // Both hold numbers counted from 1, ready for Pilastri.Mut and Travi.Elem. A member normally
    // has one record; several beam records naming the same member would all be listed.
    std::vector<int> fili, travi;
    bool Vuoti() const { return fili.empty() && travi.empty(); }
};

TRecordDiversi RecordDiversi(const TInputMovra& m, int piano, int num, const TAstaMovra& a)
{
    TRecordDiversi r;
    // A record of type 0 is no column at all: a member left without a type
    // keeps its record's, rather than emptying the line.
    if (a.Sezione <= 0)
        return r;
    // The column of a line and storey is the record naming the member; a
    // record without its member number (older archives) is the one on the
    // member's line when the member is that line's column of the storey
    // (the first member joining the line's nodes of the storey and the one
    // below).
    const auto& riga = vantor::At(m.Pilastri.Dati(), piano);
    // The member may be drawn from the bottom up or from the top down; both count as the column
    // between the storey below and this one, as long as both ends are on the same line.
    const bool colonna = !AstaOrizzontale(a.TipoAsta) && a.Filo1 == a.Filo2 && a.Filo1 >= 1 &&
                         ((a.Piano1 + 1 == piano && a.Piano2 == piano) || (a.Piano2 + 1 == piano && a.Piano1 == piano));
    const int prima = colonna ? m.GestioneAste.getPosAsta(a.Filo1, piano) : 0;
    const bool colonnaDelFilo = colonna && (prima == 0 || prima >= num);
    for (std::size_t i = 0; i < riga.size(); ++i) {
        const TPilastro& p = riga[i];
        // A place without a section type is no column and is left alone; place i of the row
        // belongs to fixed line i + 1.
        const bool sua = p.Sezione > 0 &&
                         (p.NumAsta == num || (p.NumAsta == 0 && colonnaDelFilo && static_cast<int>(i) + 1 == a.Filo1));
        if (sua && (p.Sezione != a.Sezione || p.Rotazione != a.Rotazione))
            r.fili.push_back(static_cast<int>(i) + 1);
    }
    // Beam records are matched by the member's number and compared by section type alone. The
    // other pieces of a split beam are named by no record, so their sections can differ without
    // counting as a disagreement.
    for (int t = 1; t <= m.Travi.numElementi(piano); ++t)
        if (m.Travi.Elem(piano, t).NumAsta == num && m.Travi.Elem(piano, t).Sezione != a.Sezione)
            r.travi.push_back(t);
    return r;
}

// "la tipologia 7 "Pilastro 30x60"", with the turn when asked.
std::string DescriviTipologia(const TInputMovra& m, int tipo, const float* rotazione)
{
    std::string s = "la tipologia " + std::to_string(tipo);
    // The name is added just when the type exists and has one; an old record can carry a number no
    // longer in the table, and the message must still be written.
    if (tipo >= 1 && tipo <= m.EditorTipologie.numTipologie() && !m.EditorTipologie.Tipologia(tipo).Nome.empty())
        s += " \"" + m.EditorTipologie.Tipologia(tipo).Nome + "\"";
    // A null pointer leaves the turn out. The short format writes 30 as "30" and 22.5 as "22.5",
    // without trailing zeros.
    if (rotazione) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", static_cast<double>(*rotazione));
        s += std::string(" ruotata di ") + b + "°";
    }
    return s;
}

} // namespace

bool TInputMovra::RecordAstaDaAllineare(int piano, int num, const TAstaMovra& a) const
{
    // Works on the member passed in, not on the one stored, so the question can be asked before
    // the member is written.
    return !RecordDiversi(*this, piano, num, a).Vuoti();
}

void TInputMovra::AllineaSezioneRecordAsta(int piano, int num, bool ultimaOpGruppo)
{
    AllineaSezioneRecordAsta(piano, num, GetEventoModifica_Info(CodiceElemento::Aste, CodiceOperazione::ModificatoUno),
                             ultimaOpGruppo);
}

void TInputMovra::AllineaSezioneRecordAsta(int piano, int num, int32_t info, bool ultimaOpGruppo)
{
    // Takes the section from the stored member, so it must be called after the member has been
    // written.
    const auto a = GestioneAste.getAsta1(piano, num);
    const TRecordDiversi r = RecordDiversi(*this, piano, num, a);
    // The column table is copied into the journal only when a column really differs; all the
    // columns concerned go into one step.
    if (!r.fili.empty())
        ModificaConSnapshot(this, Pilastri.Dati(), [&](auto&) {
            for (int f : r.fili) {
                TPilastro& p = Pilastri.Mut(f, piano);
                p.Sezione = a.Sezione;
                p.Rotazione = a.Rotazione;
            }
        }, info, false);
    for (int t : r.travi) {
        TTrave x = Travi.Elem(piano, t);
        x.Sezione = a.Sezione;
        Travi.Sostituisci(piano, t, x, info, false);
    }
    if (ultimaOpGruppo)
        terminaGruppoOpInput(info);
}

namespace {
// Where a node of storey `piano` falls on the line of beam record `r`, from
// 0 at its first fixed line to 1 at the other: the two lines' nodes, or a
// node within 1 cm of the segment between them, strictly between its ends.
// -1 when off the line, or when the record's lines have no nodes.
class TPosizioneSullaLinea {
public:
    TPosizioneSullaLinea(const TInputMovra& m, int piano, const TTrave& r) : m_(m), piano_(piano), r_(r)
    {
        nNodi_ = m.GestioneNodi.numElementi(piano);
        // A fixed line is usable here when the line exists and the storey already has its node,
        // hence the smaller of the two counts.
        const int n = std::min(m.FiliFissi.numFili(), nNodi_);
        valida_ = r.Filo1 >= 1 && r.Filo2 >= 1 && r.Filo1 <= n && r.Filo2 <= n;
        if (!valida_)
            return;
        // The first line's node is the origin from which the positions of the others are measured.
        A_ = m.GestioneNodi.getNodo(piano, r.Filo1);
        const TNodo B = m.GestioneNodi.getNodo(piano, r.Filo2);
        // Worked in double precision, as the differences of large single-precision coordinates are
        // squared and divided further on.
        dx_ = double(B.X) - A_.X, dy_ = double(B.Y) - A_.Y, dz_ = double(B.Z) - A_.Z;
        l2_ = dx_ * dx_ + dy_ * dy_ + dz_ * dz_;
    }
    bool Valida() const { return valida_; }
    double operator()(int nodo) const
    {
        if (!valida_)
            return -1.0;
        // The two ends are recognised by number before any geometry, so they give exactly 0 and 1
        // free of rounding, even when both nodes are at the same point.
        if (nodo == r_.Filo1)
            return 0.0;
        if (nodo == r_.Filo2)
            return 1.0;
        // A line without length has no direction to project on and would mean a division by zero.
        if (nodo < 1 || nodo > nNodi_ || l2_ <= 0)
            return -1.0;
        const TNodo N = m_.GestioneNodi.getNodo(piano_, nodo);
        const double px = double(N.X) - A_.X, py = double(N.Y) - A_.Y, pz = double(N.Z) - A_.Z;
        // The projection as a fraction of the length. On a line from (0, 0) to (400, 0) a node at
        // (100, 0.5) gives 0.25.
        const double u = (px * dx_ + py * dy_ + pz * dz_) / l2_;
        const double ex = px - u * dx_, ey = py - u * dy_, ez = pz - u * dz_;
        // What remains after the projection is the distance from the line, compared squared: 0.5
        // cm off gives 0.25 and passes, 2 cm off gives 4 and returns -1. Nodes that project on the
        // ends or beyond are refused, as just the line's own nodes stand there.
        return u > 0 && u < 1 && ex * ex + ey * ey + ez * ez <= 1.0 ? u : -1.0;
    }

private:
    // The model is held by reference and the record by copy, so an object of this class must not
    // outlive the model, while the record may change in the meantime.
    const TInputMovra& m_;
    int piano_;
    TTrave r_;
    int nNodi_ = 0;
    bool valida_ = false;
    TNodo A_{};
    double dx_ = 0, dy_ = 0, dz_ = 0, l2_ = 0;
};
} // namespace

// Finds the beam record a member belongs to, or 0. A record naming the member directly wins;
// otherwise the member can be one of the other pieces of a split beam, found by its position on
// the line.
int TInputMovra::TraveDellAsta(int piano, int num) const
{
    if (piano < 0 || piano > MaxPiani || num < 1 || num > GestioneAste.numElementi(piano))
        return 0;
    const int nT = Travi.numElementi(piano);
    for (int t = 1; t <= nT; ++t)
        if (Travi.Elem(piano, t).NumAsta == num)
            return t;
    const TAstaMovra a = GestioneAste.getAsta1(piano, num);
    // Pieces of a beam lie within the storey and have two distinct ends, so columns and the like
    // are excluded at once.
    if (a.Piano1 != piano || a.Piano2 != piano || a.Filo1 == a.Filo2)
        return 0;
    for (int t = 1; t <= nT; ++t) {
        const TPosizioneSullaLinea posizione(*this, piano, Travi.Elem(piano, t));
        // A quick test on the two ends, made before the full list of pieces, which goes through
        // all the members of the storey.
        if (posizione(a.Filo1) < 0 || posizione(a.Filo2) < 0)
            continue;
        const std::vector<int> pezzi = AsteDellaTrave(piano, t);
        // Lying on the line is not enough: a member that overlaps another piece, or that another
        // record names, is not part of this beam.
        if (std::find(pezzi.begin(), pezzi.end(), num) != pezzi.end())
            return t;
    }
    return 0;
}

// The members that make up a beam line, the one named by the record first and the others in order
// along the line. The list is empty when the record names no existing member, and holds the named
// member alone when the line has no nodes or that member does not lie on it.
std::vector<int> TInputMovra::AsteDellaTrave(int piano, int trave) const
{
    const TTrave& r = Travi.Elem(piano, trave);
    const int numAste = GestioneAste.numElementi(piano);
    if (r.NumAsta < 1 || r.NumAsta > numAste)
        return {};
    std::vector<int> pezzi{r.NumAsta};
    const TPosizioneSullaLinea posizione(*this, piano, r);
    if (!posizione.Valida())
        return pezzi;
    // The stretch of the line a member of the storey covers, when both its
    // ends are on the line.
    struct TTratto {
        double da = 0, a = 0;
        int num = 0;
    };
    // Gives a member's stretch as fractions of the line, smaller end first, so it does not matter
    // in which direction the member was drawn. False means the member is not on the line.
    const auto tratto = [&](int n, TTratto& t) {
        const TAstaMovra x = GestioneAste.getAsta1(piano, n);
        if (x.Piano1 != piano || x.Piano2 != piano || x.Filo1 == x.Filo2)
            return false;
        const double u1 = posizione(x.Filo1), u2 = posizione(x.Filo2);
        if (u1 < 0 || u2 < 0)
            return false;
        t = {std::min(u1, u2), std::max(u1, u2), n};
        return true;
    };
    TTratto proprio;
    if (!tratto(r.NumAsta, proprio))
        return pezzi;
    // The pieces are the members covering the rest of the line, each once,
    // none overlapping another: a piece deleted leaves the others on the
    // record. Another record's member is never a piece of this one.
    std::vector<char> altrui(static_cast<std::size_t>(numAste) + 1, 0);
    for (int t = 1; t <= Travi.numElementi(piano); ++t)
        if (t != trave && Travi.Elem(piano, t).NumAsta >= 1 && Travi.Elem(piano, t).NumAsta <= numAste)
            altrui[static_cast<std::size_t>(Travi.Elem(piano, t).NumAsta)] = 1;
    std::vector<TTratto> candidati, presi{proprio};
    for (int n = 1; n <= numAste; ++n) {
        TTratto t;
        if (n != r.NumAsta && !altrui[static_cast<std::size_t>(n)] && tratto(n, t))
            candidati.push_back(t);
    }
    // By starting point, then by number, so that of two members covering the same stretch the same
    // one is chosen each time.
    std::sort(candidati.begin(), candidati.end(), [](const TTratto& x, const TTratto& y) {
        return x.da != y.da ? x.da < y.da : x.num < y.num;
    });
    // Two pieces meeting at a joint share a point without overlapping, and the margin absorbs
    // rounding there. If the named piece covers 0 to 0.5, a member from 0.4 to 0.8 is refused and
    // one from 0.5 to 1 accepted.
    constexpr double eps = 1e-9;
    for (const TTratto& t : candidati)
        if (std::none_of(presi.begin(), presi.end(), [&](const TTratto& p) { return t.da < p.a - eps && p.da < t.a - eps; }))
            presi.push_back(t);
    // Along the line from the named piece's end: the named piece first.
    std::sort(presi.begin(), presi.end(), [](const TTratto& x, const TTratto& y) { return x.da < y.da; });
    // When the named piece is at the far end the list is walked the other way, so the pieces
    // follow from it in order.
    if (presi.back().num == r.NumAsta)
        std::reverse(presi.begin(), presi.end());
    pezzi.clear();
    // Moves the named piece to the front wherever it is, the others keeping their order. With
    // pieces 4, 7 and 9 along the line, a record naming 9 gives 9, 7, 4 and one naming 7 gives 7,
    // 4, 9. CancellaAsta relies on this, taking the second entry as the heir of the record.
    for (const TTratto& t : presi)
        if (t.num == r.NumAsta)
            pezzi.insert(pezzi.begin(), t.num);
        else
            pezzi.push_back(t.num);
    return pezzi;
}

// The member of a beam line under or nearest to a point in plan, 0 for a beam or storey that does
// not exist or a record without a member. Points off the line are projected on it, and those
// beyond its ends get the piece at that end.
int TInputMovra::AstaDellaTraveNelPunto(int piano, int trave, double x, double y) const
{
    if (piano < 0 || piano > MaxPiani || trave < 1 || trave > Travi.numElementi(piano))
        return 0;
    const std::vector<int> pezzi = AsteDellaTrave(piano, trave);
    // With one piece there is nothing to choose. From two pieces on, both fixed lines are known to
    // have their nodes, as AsteDellaTrave has found positions between them, so they can be read
    // below.
    if (pezzi.size() < 2)
        return pezzi.empty() ? 0 : pezzi.front();
    const TTrave& r = Travi.Elem(piano, trave);
    const TNodo A = GestioneNodi.getNodo(piano, r.Filo1), B = GestioneNodi.getNodo(piano, r.Filo2);
    const double dx = double(B.X) - A.X, dy = double(B.Y) - A.Y, l2 = dx * dx + dy * dy;
    // Without length in plan the pieces cannot be told apart by x and y, and the named one stands
    // for all.
    if (!(l2 > 0))
        return pezzi.front();
    // Abscissae along the line in plan (cm from Filo1).
    const double l = std::sqrt(l2);
    const auto ascissa = [&](double px, double py) { return ((px - A.X) * dx + (py - A.Y) * dy) / l; };
    const double u = ascissa(x, y);
    int migliore = pezzi.front();
    double distanza = std::numeric_limits<double>::infinity();
    for (const int n : pezzi) {
        const TAstaMovra a = GestioneAste.getAsta1(piano, n);
        const TNodo N1 = GestioneNodi.getNodo(piano, a.Filo1), N2 = GestioneNodi.getNodo(piano, a.Filo2);
        const double u1 = ascissa(N1.X, N1.Y), u2 = ascissa(N2.X, N2.Y);
        // Zero inside the piece, otherwise the distance to its nearer end. With pieces from 0 to
        // 200 and from 200 to 500, a point at 520 is 320 from the first and 20 from the second,
        // which is chosen.
        const double d = std::max({0.0, std::min(u1, u2) - u, u - std::max(u1, u2)});
        // A point on the joint of two pieces: the first piece met along the
        // line from the named one (strictly nearer wins).
        if (d < distanza) {
            distanza = d;
            migliore = n;
        }
    }
    return migliore;
}

int TInputMovra::SezioneDellaTraveNelPunto(int piano, int trave, double x, double y) const
{
    const int n = AstaDellaTraveNelPunto(piano, trave, x, y);
    if (n < 1)
        return 0;
    const int sezione = GestioneAste.getAsta1(piano, n).Sezione;
    // A piece without a type of its own takes the record's.
    return sezione > 0 ? sezione : Travi.Elem(piano, trave).Sezione;
}

// The different section types along a beam, each once, beginning with that of the named piece. For
// an existing beam the list is not empty: without pieces it holds the record's own type.
std::vector<int> TInputMovra::SezioniDellaTrave(int piano, int trave) const
{
    if (piano < 0 || piano > MaxPiani || trave < 1 || trave > Travi.numElementi(piano))
        return {};
    const int propria = Travi.Elem(piano, trave).Sezione;
    std::vector<int> sezioni;
    for (const int n : AsteDellaTrave(piano, trave)) {
        const int s = GestioneAste.getAsta1(piano, n).Sezione;
        const int sezione = s > 0 ? s : propria;
        if (std::find(sezioni.begin(), sezioni.end(), sezione) == sezioni.end())
            sezioni.push_back(sezione);
    }
    if (sezioni.empty())
        sezioni.push_back(propria);
    return sezioni;
}

// Makes the column and beam records agree with their members throughout the model and describes
// each correction in a message. The member prevails, since the calculation uses it. The records
// are written directly, without journal or notices, so this cannot be undone and is no user edit.
std::vector<std::string> TInputMovra::RiconciliaRecordFiliAste()
{
    std::vector<std::string> avvisi;
    const std::string esito = "; vale quella dell'asta, con cui è fatto il calcolo";
    for (int s = 0; s <= MaxPiani; ++s)
        for (int n = 1; n <= GestioneAste.numElementi(s); ++n) {
            const auto a = GestioneAste.getAsta1(s, n);
            const TRecordDiversi r = RecordDiversi(*this, s, n, a);
            for (int f : r.fili) {
                TPilastro& p = Pilastri.Mut(f, s);
                // The turn is mentioned for both sides when it differs, otherwise a message could
                // name the same type twice with no visible difference.
                const bool ruota = p.Rotazione != a.Rotazione;
                // The message quotes the record's former type, so it is put together before the
                // record is overwritten.
                avvisi.push_back("Pilastro del filo " + std::to_string(f) + " al piano " + std::to_string(s) +
                                 ": il filo aveva " + DescriviTipologia(*this, p.Sezione, ruota ? &p.Rotazione : nullptr) +
                                 ", l'asta " + std::to_string(n) + " " +
                                 DescriviTipologia(*this, a.Sezione, ruota ? &a.Rotazione : nullptr) + esito);
                p.Sezione = a.Sezione;
                p.Rotazione = a.Rotazione;
            }
            for (int t : r.travi) {
                TTrave& x = Travi.MutElem(s, t);
                avvisi.push_back("Trave tra i fili " + std::to_string(x.Filo1) + " e " + std::to_string(x.Filo2) +
                                 " al piano " + std::to_string(s) + ": la trave aveva " +
                                 DescriviTipologia(*this, x.Sezione, nullptr) + ", l'asta " + std::to_string(n) + " " +
                                 DescriviTipologia(*this, a.Sezione, nullptr) + esito);
                x.Sezione = a.Sezione;
            }
        }
    return avvisi;
}

// Inserts a member and, when it is an ordinary column or beam between fixed lines whose place is
// still free, the record that goes with it. The member is inserted in any case; the conditions
// decide just about the record. The number returned is the member's.
int TInputMovra::InserisciAstaConRecord(int piano, const TElementoAsta& e, int32_t info, bool ultimaOpGruppo)
{
    const TAstaMovra& a = e.Asta;
    const int nFili = FiliFissi.numFili();
    // A fixed line's own node of a storey.
    const auto suFilo = [&](int s, int nodo) {
        // The ranges are tested before the node is read, as the member may refer to nodes that do
        // not exist.
        return s >= 0 && s <= MaxPiani && nodo >= 1 && nodo <= nFili && nodo <= GestioneNodi.numElementi(s) &&
               GestioneNodi.getNodo(s, nodo).Tipo == 0;
    };
    const int numPiani = DatiGenModello.StrutturaDatiGenerali.NumPiani;
    // The column must run upwards from the storey below, on one line, within the defined storeys.
    // The column table is asked last, when line and storey are known to exist, and an occupied
    // place leaves its record as it is.
    const bool colonna = a.Sezione > 0 && !AstaOrizzontale(a.TipoAsta) && a.Filo1 == a.Filo2 && a.Piano1 + 1 == piano &&
                         a.Piano2 == piano && piano >= 1 && piano <= numPiani && suFilo(a.Piano1, a.Filo1) &&
                         suFilo(a.Piano2, a.Filo2) && Pilastri.getPilastro(a.Filo1, piano).Sezione == 0;
    // A beam joins two different lines within one defined storey, and the pair must not already
    // have a beam record there.
    const bool trave = a.Sezione > 0 && AstaOrizzontale(a.TipoAsta) && a.Filo1 != a.Filo2 && a.Piano1 == piano &&
                       a.Piano2 == piano && piano <= numPiani && suFilo(piano, a.Filo1) && suFilo(piano, a.Filo2) &&
                       Travi.getNumTraveFF(a.Filo1, a.Filo2, piano) == 0;
    if (!colonna && !trave)
        return GestioneAste.Inserisci(piano, e, info, ultimaOpGruppo);
    // The record needs the member's number, so the member is inserted first with the group left
    // open.
    const int n = GestioneAste.Inserisci(piano, e, info, false);
    if (colonna) {
        // Its levels are its nodes' (a height alignment may have moved
        // them off the storeys' levels), its height their difference.
        TPilastro p;
        p.Sezione = a.Sezione;
        p.NumAsta = n;
        p.Rotazione = a.Rotazione;
        p.QuotaIni = GestioneNodi.getNodo(a.Piano1, a.Filo1).Z;
        p.QuotaFin = GestioneNodi.getNodo(a.Piano2, a.Filo2).Z;
        p.Altezza = p.QuotaFin - p.QuotaIni;
        ModificaConSnapshot(this, Pilastri.Dati(), [&](auto&) { Pilastri.Mut(a.Filo1, piano) = p; }, info, false);
    } else {
        // Unlike InserisciTrave, which starts from lines and a section alone, the record also
        // takes over the height offsets of the member's ends.
        TTrave t;
        t.Filo1 = a.Filo1; t.Filo2 = a.Filo2; t.Sezione = a.Sezione; t.NumAsta = n;
        t.DeltaZIni = a.DeltaZIni; t.DeltaZFin = a.DeltaZFin;
        Travi.Inserisci(piano, t, info, false);
    }
    if (ultimaOpGruppo)
        terminaGruppoOpInput(info);
    return n;
}

void TInputMovra::ModificaDatiGenerali(const std::function<void(TStrutturaDatiGenerali&)>& f, std::initializer_list<int> campi,
                                       bool ultimaOpGruppo)
{
    // The caller's function works on a copy, and the limits are tested on the result before it
    // replaces the data. A refused change, or a function that throws, therefore leaves the model
    // and its history untouched.
    TStrutturaDatiGenerali nuovo = DatiGenModello.StrutturaDatiGenerali;
    f(nuovo);
    if (nuovo.Azioni.NumAzioniUtente > MaxAzioniUtente)
        throw vantor::EMovra("Si possono definire al massimo 20 azioni utente");
    if (nuovo.NumPiani < 0 || nuovo.NumPiani > MaxPiani)
        throw vantor::EMovra("Numero di piani non valido: al massimo 51");
    if (nuovo.TipiSolaio.size() > 30)
        throw vantor::EMovra("Si possono definire al massimo 30 tipi di solaio");
    if (nuovo.TipiTamponamento.size() > 5)
        throw vantor::EMovra("Si possono definire al massimo 5 tipi di tamponamento");
    // The fields listed in campi go into the notice, so listeners can learn which general data
    // were touched.
    ModificaConSnapshot(this, DatiGenModello.StrutturaDatiGenerali, [&](TStrutturaDatiGenerali& d) { d = nuovo; },
                        GetEventoModifica_Info(CodiceElemento::DatiGenerali, CodiceOperazione::ModificatoUno, campi),
                        ultimaOpGruppo);
}

void TInputMovra::ModificaIntestazione(const TIntestazione& i, bool ultimaOpGruppo)
{
    ModificaConSnapshot(this, DatiGenModello.StrutturaDatiGenerali.Intestazione, [&](TIntestazione& x) { x = i; },
                        GetEventoModifica_Info(CodiceElemento::Vista, CodiceOperazione::ModificatoUno), ultimaOpGruppo);
}

int TInputMovra::AggiungiTipologia(const vantor2::TSezione& s, bool ultimaOpGruppo)
{
    vantor2::ParametriSezione(s); // refuses impossible dimensions
    // The material number is used to look up a table of fixed size, so it is tested here, with the
    // section's name in the message.
    if (s.NumMateriale < 1 || s.NumMateriale > vantor2::NumMaterialiPerTipo)
        throw vantor::EMovra("La tipologia \"" + s.Nome + "\" non ha un materiale valido (1..10)");
    ModificaConSnapshot(this, EditorTipologie, [&](vantor2::TEditorTipologieDialog& e) { e.Aggiungi(s); },
                        GetEventoModifica_Info(CodiceElemento::Tipologie, CodiceOperazione::CreatoUno), ultimaOpGruppo);
    // A new type is added at the end, so the count is also its number.
    return EditorTipologie.numTipologie();
}

void TInputMovra::ModificaTipologia(int tipo, const vantor2::TSezione& s, bool ultimaOpGruppo)
{
    // The number is looked up first, then the new section is judged as in AggiungiTipologia; the
    // old one stays if either is refused.
    EditorTipologie.Tipologia(tipo);
    vantor2::ParametriSezione(s);
    if (s.NumMateriale < 1 || s.NumMateriale > vantor2::NumMaterialiPerTipo)
        throw vantor::EMovra("La tipologia \"" + s.Nome + "\" non ha un materiale valido (1..10)");
    ModificaConSnapshot(this, EditorTipologie, [&](vantor2::TEditorTipologieDialog& e) { e.Modifica(tipo, s); },
                        GetEventoModifica_Info(CodiceElemento::Tipologie, CodiceOperazione::ModificatoUno), ultimaOpGruppo);
}

void TInputMovra::CancellaTipologia(int tipo, bool ultimaOpGruppo)
{
    EditorTipologie.Tipologia(tipo);
    // A type used by a member cannot go. The numbers are compared over all storeys before anything
    // changes.
    for (int g = 1; g <= GestioneAste.getNumElemsGlob(); ++g)
        if (GestioneAste.getAstaGlob(g).Sezione == tipo)
            throw vantor::EMovra("La tipologia " + std::to_string(tipo) + " è usata da un'asta e non può essere eliminata");
    const int32_t info = GetEventoModifica_Info(CodiceElemento::Tipologie, CodiceOperazione::Eliminato);
    ModificaConSnapshot(this, EditorTipologie, [&](vantor2::TEditorTipologieDialog& e) { e.Elimina(tipo); }, info, false);
    // Beam lines, columns and members of later types follow them down; the
    // records first, as a member's new type then finds its records already
    // renumbered (its setter would move them once more).
    ModificaConSnapshot(this, Pilastri.Dati(), [&](auto& d) {
        // With type 3 deleted, a column of type 5 becomes 4 here; when its member goes from 5 to 4
        // further on, record and member agree and no extra step is recorded.
        for (auto& v : d) for (auto& p : v) if (p.Sezione > tipo) --p.Sezione;
    }, info, false);
    for (int s = 0; s <= MaxPiani; ++s) {
        for (int n = 1; n <= Travi.numElementi(s); ++n)
            if (Travi.Elem(s, n).Sezione > tipo) {
                TTrave t = Travi.Elem(s, n);
                --t.Sezione;
                // One step for each beam line and member affected, all left in the group opened by
                // the removal of the type, so a single undo brings back the type and the numbers.
                Travi.Sostituisci(s, n, t, info, false);
            }
        for (int n = 1; n <= GestioneAste.numElementi(s); ++n)
            if (GestioneAste.Elem(s, n).Asta.Sezione > tipo)
                GestioneAste.setTipSezione(s, n, GestioneAste.Elem(s, n).Asta.Sezione - 1, false);
    }
    if (ultimaOpGruppo)
        terminaGruppoOpInput(info);
}

void TInputMovra::ModificaMateriali(const std::function<void(vantor2::TEditorMaterialiDialog&)>& f, bool ultimaOpGruppo)
{
    ModificaConSnapshot(this, EditorMateriali, f, GetEventoModifica_Info(CodiceElemento::Tipologie, CodiceOperazione::ModificatiPiu),
                        ultimaOpGruppo);
}

void TInputMovra::ModificaTipiMuraturaArmata(const vantor2::TTipiMuraturaArmata& tipi, bool ultimaOpGruppo)
{
    if (tipi.numTipi() > 100)
        throw vantor::EMovra("Si possono definire al massimo 100 tipologie di piastra");
    // The plates enter the solver's sections: the notice of the section types.
    ModificaConSnapshot(this, TipiMuraturaArmata, [&](vantor2::TTipiMuraturaArmata& t) { t = tipi; },
                        GetEventoModifica_Info(CodiceElemento::Tipologie, CodiceOperazione::ModificatiPiu), ultimaOpGruppo);
}

void TInputMovra::ModificaColonneStratigrafiche(const vantor2::TDatiStrati& d, bool ultimaOpGruppo)
{
    // Columns can be edited or added here, not removed, because plinths and walls refer to them by
    // number; eliminaColonnaStrati is the way to remove one, as it also adjusts those references.
    if (d.NumColonne < ColonneStratigrafiche->numColonne())
        throw vantor::EMovra("Le colonne stratigrafiche esistenti non si possono eliminare da qui: plinti e pareti vi "
                             "fanno riferimento per numero");
    if (d.NumColonne > vantor2::TDatiStrati::MaxColonne)
        throw vantor::EMovra("Si possono definire al massimo " + std::to_string(vantor2::TDatiStrati::MaxColonne) +
                             " colonne stratigrafiche");
    // Each column in use is tested, the error naming the first one without layers or with too
    // many. Nothing has been stored at this point.
    for (int i = 1; i <= d.NumColonne; ++i)
        if (d.Colonne[i].NumStrati < 1 || d.Colonne[i].NumStrati > vantor2::TColStrato::MaxStrati)
            throw vantor::EMovra("La colonna stratigrafica " + std::to_string(i) + " deve avere da 1 a " +
                                 std::to_string(vantor2::TColStrato::MaxStrati) + " strati");
    // The soil feeds the plinths' springs of the analysis and every
    // foundation check: the notice of the plinths.
    ModificaConSnapshot(this, *ColonneStratigrafiche, [&](vantor2::TEditorStrati& e) { e.Dati() = d; },
                        GetEventoModifica_Info(CodiceElemento::Plinti, CodiceOperazione::ModificatiPiu), ultimaOpGruppo);
}

void TInputMovra::ModificaTipoDefaultDAN(const vantor::TDatiDAN& d, bool ultimaOpGruppo)
{
    // An empty text means the data are accepted; otherwise it is the message of the refusal.
    const std::string errore = vantor::ControllaDatiDAN(d);
    if (!errore.empty())
        throw vantor::EMovra(errore);
    // Read only by the checks: the calculation stays valid.
    ModificaConSnapshot(this, EditorTipologieDAN, [&](vantor::TEditorTipologieDANDialog& e) { e.setTipoDefault(d); },
                        GetEventoModifica_Info(CodiceElemento::DatiVerifica, CodiceOperazione::ModificatoUno),
                        ultimaOpGruppo);
}

// Opens the editor, if one has been installed, on a copy of the default data. It returns true only
// when the user confirmed and something is different, so closing the window without a change
// leaves no empty undo step.
bool TInputMovra::visualizzaEditorTipologieDAN()
{
    if (!FinestraEditorTipologieDAN)
        return false;
    vantor::TDatiDAN d = EditorTipologieDAN.getTipoDefault();
    if (!FinestraEditorTipologieDAN(d) || d == EditorTipologieDAN.getTipoDefault())
        return false;
    // Passes through the same check as a direct change, so data confirmed in the window can still
    // be refused with an exception.
    ModificaTipoDefaultDAN(d);
    return true;
}

void TInputMovra::ModificaConsolidamenti(
    const std::function<void(vantor2::TForm_Editor_Tipologie_Consolidamento&)>& f, bool ultimaOpGruppo)
{
    // Section data as much as the sections themselves: the jacketed
    // sections enter the calculation (the pushover's fibres), not only the
    // checks, so the notice is that of the section types.
    ModificaConSnapshot(this, EditorConsolidamenti, f,
                        GetEventoModifica_Info(CodiceElemento::Tipologie, CodiceOperazione::ModificatiPiu),
                        ultimaOpGruppo);
}

void TInputMovra::ModificaConsolidamentoTipoSolaio(int tipo, uint8_t numero, bool ultimaOpGruppo)
{
    // The journal keeps a reference to this list for undo. It stays valid because the general data
    // are replaced by assignment, which changes their contents and not their address.
    auto& tipi = DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    if (tipo < 1 || tipo > static_cast<int>(tipi.size()))
        throw vantor::EMovra("Il tipo di solaio " + std::to_string(tipo) + " non esiste");
    // Slab types are numbered from 1 and the list from 0. The whole list is copied into the
    // journal, while the notice speaks of a strengthening, not of the general data.
    ModificaConSnapshot(this, tipi, [&](auto& v) { v[static_cast<std::size_t>(tipo - 1)].Consolidamento = numero; },
                        GetEventoModifica_Info(CodiceElemento::Consolidamenti, CodiceOperazione::ModificatoUno),
                        ultimaOpGruppo);
}

void TInputMovra::ModificaFrp(int indice, const TRecordFrp& r, bool ultimaOpGruppo)
{
    GestioneFrp.GetFrp(indice); // range check
    // The snapshot covers the whole list although one record changes; undo therefore puts back all
    // of it as it was.
    ModificaConSnapshot(this, GestioneFrp.Dati(), [&](auto& v) { v[static_cast<std::size_t>(indice - 1)] = r; },
                        GetEventoModifica_Info(CodiceElemento::Consolidamenti, CodiceOperazione::ModificatoUno),
                        ultimaOpGruppo);
}

int TInputMovra::AggiungiFrp(const TRecordFrp& r, bool ultimaOpGruppo)
{
    ModificaConSnapshot(this, GestioneFrp.Dati(), [&](auto& v) { v.push_back(r); },
                        GetEventoModifica_Info(CodiceElemento::Consolidamenti, CodiceOperazione::CreatoUno), ultimaOpGruppo);
    // Appended at the end, so the count is the number of the new record, the one a node stores in
    // its IdFrp.
    return GestioneFrp.Conta();
}

} // namespace nubrel
