#pragma once
// The model component: owns the general data, every collection and the
// editors of types and materials; journals changes in undo groups and raises
// the events its host reacts to.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/nubrel/Azvento_struttdati.h"
#include "platform/nubrel/Carichi.h"
#include "platform/nubrel/Carneve_struttdati.h"
#include "platform/nubrel/Datigen.h"
#include "platform/nubrel/Eventi.h"
#include "platform/nubrel/Filifissi.h"
#include "platform/nubrel/Gestioneaste.h"
#include "platform/nubrel/Gestionenodi.h"
#include "platform/nubrel/Muri.h"
#include "platform/nubrel/Pilastri.h"
#include "platform/nubrel/Solai.h"
#include "platform/nubrel/Travi.h"
#include "platform/nubrel/Ugestionefrp.h"
#include "platform/vantor/Editortipologiedandialog.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"

namespace vantor {
class IRasterizzatore;
}

namespace nubrel {

// The members by their end nodes, and the members lying on each storey, taken
// in one pass over the members: a run that asks for the members of every node
// (the preparation of the calculation) would otherwise scan them all for each
// node. Lists keep the storey-and-number order of a scan.
class TAsteNodi {
public:
    TAsteNodi(const TGestioneAste& aste, const TGestioneNodi& nodi);
    // Members with an end on the node; empty for a node no member reaches.
    const TVetPiano_Num& Estremi(int piano, int nodo) const;
    // Members of storey `piano` with both ends on it whose box, widened by
    // `margine` each side, holds the point (the candidates of a member passing
    // over a node).
    void Attraversanti(int piano, double x, double y, double z, double margine, TVetPiano_Num& out) const;

private:
    struct Scatola {
        int32_t num;
        float min[3], max[3];
    };
    // [storey][node] (node from 1, slot 0 unused).
    std::vector<std::vector<TVetPiano_Num>> estremi_;
    // [storey]: its members with both ends on it, by increasing minimum X.
    std::vector<std::vector<Scatola>> piano_;
    TVetPiano_Num vuota_;
};

// Suffix of the model file after the working base name.
inline constexpr const char* SuffissoFileModello = ".Modello";
// Operation of the archive notice raised when the model is emptied for a new file.
inline constexpr int OperazioneNuovoArchivio = 14;

class TInputMovra : private IRegistroModifiche {
public:
    TInputMovra();
    TInputMovra(const TInputMovra&) = delete;
    TInputMovra& operator=(const TInputMovra&) = delete;

    // ---- the model's data
    TDatiGen DatiGenModello;
    TGestioneNodi GestioneNodi;
    TGestioneAste GestioneAste;
    TMuri Muri;
    TSolai SolaiMaglie{CodiceElemento::SolaiMaglie};
    TSolai SolaiPlatee{CodiceElemento::SolaiPlatee};
    TSolai Volte{CodiceElemento::Volte};
    TCarichi Carichi;
    TTravi Travi;
    TPilastri Pilastri;
    TPlinti Plinti;
    TFiliFissi FiliFissi;
    TTelai Telai;
    TGestioneFrp GestioneFrp;
    vantor2::TEditorTipologieDialog EditorTipologie;
    vantor2::TEditorMaterialiDialog EditorMateriali;
    vantor2::TEditorTipologiePlintiDialog EditorTipologiePlinti;
    // Plate types of reinforced-masonry and timber walls and panels (the
    // wall record's TipoMuraturaArmata numbers them from 1).
    vantor2::TTipiMuraturaArmata TipiMuraturaArmata;
    vantor2::TForm_Editor_Tipologie_Consolidamento EditorConsolidamenti;
    std::unique_ptr<vantor2::TEditorStrati> ColonneStratigrafiche = std::make_unique<vantor2::TEditorStrati>();
    // National-annex (DAN) factor types of the geotechnical checks.
    vantor::TEditorTipologieDANDialog EditorTipologieDAN;
    TNeve Neve;                       // site snow data of the snow calculator
    TVento Vento;                     // site wind data
    TTipoInputMovra TipoInput = TTipoInputMovra::Generico;
    uint8_t ModoModello = 0;
    bool StratiValidi = false;

    TSolai& Orizzontamenti() { return SolaiMaglie; }
    TSolai& Solai() { return SolaiPlatee; }
    TPlinti& PlintiModello() { return Plinti; }
    TPlinti& PlintiStrati() { return Plinti; }
    vantor2::TEditorMaterialiDialog& MaterialiModello() { return EditorMateriali; }

    // ---- events
    TEvento<> OnModelTelai;                          // frame modelling requested
    TEvento<> OnSalva;                               // save requested
    TEvento<int32_t, bool> OnModifica;               // info, last operation of its group
    TEvento<> OnAnnullaOpTemp;                       // temporary operation cancelled
    TEvento<int, int, bool&> OnVisRisultati;         // element kind, global id, var ok
    TEvento<const std::string&> OnAfterApriFile;     // file name
    TEvento<int, bool&> OnTipologiaStratiEliminaColonna; // column, var in use
    // composite-column data: info, var default thickness, var Jt, var weight
    TEvento<const TEventoGetDatiPilComp_Info&, uint8_t&, float&, float&> OnDatiPilComp;
    // plinth springs: type, its concrete, Winkler XY and Z, var six springs
    TEvento<const vantor2::TTipologiaPlinti&, const vantor2::TMaterCls&, float, float, vantor::TArrayChk<float, 1, 6>&> OnCalcolaMollePlinti;
    // lattice girder: conversion of an old archive, var girder, var changed
    TEvento<bool, TTRV_Dati&, bool&> OnInputTravRet;
    // automatic wind definitions: angle, var infills and walls windward, infills and walls leeward
    // (each a table with one row of element numbers per storey)
    using TMatInteger = std::vector<std::vector<int>>;
    TEvento<float, TMatInteger&, TMatInteger&, TMatInteger&, TMatInteger&> OnCalcoloDefinizioniVentoAutomatico;
    void RichiediModellazioneTelai() { OnModelTelai.Emetti(); }
    // The infill loads and walls that face a wind blowing at `angolo`
    // degrees and those in its lee, as the handler of the automatic
    // wind-definition event finds them; all empty without a handler.
    void CalcolaDefinizioniVentoAutomatico(float angolo, TMatInteger& tampSopravento, TMatInteger& pareteSopravento,
                                           TMatInteger& tampSottovento, TMatInteger& pareteSottovento) const;
    void RichiediSalvataggio() { OnSalva.Emetti(); }
    // The window of the DAN types, installed by the program: shown on the
    // given type, it edits it in place and answers true for OK.
    std::function<bool(vantor::TDatiDAN&)> FinestraEditorTipologieDAN;
    // Shows the window on the default DAN type; an OK that changed it is
    // stored as one undo group. True when the type changed; false without
    // a window, on Cancel or when nothing changed.
    bool visualizzaEditorTipologieDAN();
    // True when a handler opened the results of the element.
    bool RichiediRisultati(int tipoElem, int id);
    // The kind code under which the results of a member are asked for:
    // 0 a column (the vertical kinds), 2 a beam on a foundation-beam
    // section, 1 any other beam.
    int TipoElemRisultatiAsta(const TAstaMovra& a) const;

    // ---- undo groups
    // Closes the open group (if it holds changes) and raises the change event.
    void terminaGruppoOpInput(int32_t info);
    void annullaOpTemp();
    // Takes back the changes of the open group as if they had never been
    // made, for an edit refused half-way: no undo or redo entry is left and
    // the redo list is the one from before the group opened.
    void ScartaGruppoAperto();
    bool PuoAnnullare() const { return !annulla_.empty(); }
    bool PuoRipetere() const { return !ripeti_.empty(); }
    void Annulla();
    void Ripeti();
    // True while OnModifica tells of an undo or a redo (the elements may
    // have been added, removed and renumbered under a view's selection).
    bool NotificaDallaStoria() const { return dallaStoria_; }
    void SvuotaStoria();
    // True while a group holds changes not yet closed by terminaGruppoOpInput.
    bool GruppoAperto() const { return !aperto_.op.empty(); }

    // ---- file
    // Writes the model to base + ".Modello"; `versioneModello` 0 = current
    // (recorded in the file; the format is always this program's).
    void SalvaFile(const std::filesystem::path& nomeFileTmp, int versioneModello = 0);
    void SalvaFile(const std::filesystem::path& nomeFileTmp, bool) { SalvaFile(nomeFileTmp, 0); }
    // esito: 0 read, 1 read with a warning (MessaggioApertura), 2 refused
    // (MessaggioApertura says why; the model in memory is unchanged).
    bool ApriFile(const std::filesystem::path& nomeFileTmp, bool avvisa, bool& vecchiaNormativaConvertita, int& esito);
    const std::string& MessaggioApertura() const { return messaggio_; }
    // The last open changed the model from what its file holds (records
    // brought in step with their members): the project differs from its
    // archive until it is saved.
    bool ModificatoInApertura() const { return modificatoInApertura_; }
    void nuovoFile(bool archivioDurisol);

    // ---- queries
    int numPianiUsati() const;
    void setTipoInput(TTipoInputMovra t) { TipoInput = t; }
    void setStratiValidi(bool v) { StratiValidi = v; }
    void resettaDatiCalcolo();
    void getTipiConsolidamentiValidi(bool& frpCls, bool& frpNodi, bool& cam, bool& camicie, bool& frpMuratura) const;
    // The strips, straps, plates and angles of strengthening kind `tipo` (TTipoDisegnoFrp3D) as 3D faces (solid view) or their sides (wire view), appended to `out` (Inputmovra_DisegnoFrp.cpp).
    void GestioneFrp_Disegna3D(int tipo, bool solida, TDisegnoFrp3D& out) const;
    bool muratureNoDurisol() const;
    double calcolaCoefC1() const;
    bool ePilHZero(int piano, int num) const;
    TVetPiano_Num getAsteNodo(int piano, int nodo) const;
    // The index of the members by node while a TIndiceAsteNodi is alive,
    // otherwise null.
    const TAsteNodi* IndiceAsteNodi() const { return asteNodi_.get(); }
    bool eliminaColonnaStrati(int colonna);
    // Asks the host for the data of a composite column; false when no handler answered.
    // Draws the axonometric view of the model (Vista3DModello.h) through `disegno`
    // into a picture of `larghezza` x `altezza` and saves it as a bitmap file.
    // The flags without a name are kept for the callers' argument order.
    void salvaBMP3D(const std::filesystem::path& file, bool, bool visioneSolida, bool, int larghezza, int altezza,
                    int coloriPer, bool escludiAste, bool escludiPareti, bool escludiPlinti, bool escludiSolai,
                    bool escludiBalconi, bool escludiPlatee, bool escludiTamponamenti, bool, bool,
                    vantor::IRasterizzatore& disegno) const;
    bool ChiediDatiPilComp(const TEventoGetDatiPilComp_Info& info, uint8_t& spessCamDefault, float& jt, float& pesoSez);
    // Springs of the plinth on a fixed line, computed by the host; zeros without a handler.
    vantor::TArrayChk<float, 1, 6> CalcolaMollePlinto(int filo, int piano);
    // Lets the host edit the girder of a lattice member; the result is kept
    // (one undo group) when the host reports a change and it fits the record.
    bool ModificaTravatura(int piano, int num, bool conversione);

    // ---- building the model (each call is one undo group unless
    // ultimaOpGruppo is false)
    void ImpostaPiano(int piano, const std::string& nome, float altezza, bool ultimaOpGruppo = true);
    // Deletes storey 1..NumPiani with everything on it; the storeys above move
    // down one place and drop by its height (their columns then start from the
    // level below). Refused when a member kept would lose a node.
    void EliminaPiano(int piano, bool ultimaOpGruppo = true);
    int AggiungiFiloFisso(float x, float y, bool ultimaOpGruppo = true);
    void CancellaFiloFisso(int filo, bool ultimaOpGruppo = true);
    // Moves a fixed line with its nodes on every storey and the wall ends on it.
    void ModificaFiloFisso(int filo, float x, float y, bool ultimaOpGruppo = true);
    int AggiungiTelaio(const std::vector<int32_t>& fili, bool ultimaOpGruppo = true);
    void CancellaTelaio(int telaio, bool ultimaOpGruppo = true);
    // Column on a fixed line at storey s (from the level of s−1 to s); returns its member.
    int InserisciPilastro(int filo, int piano, int sezione, bool ultimaOpGruppo = true);
    int InserisciTrave(int filo1, int filo2, int piano, int sezione, bool ultimaOpGruppo = true);
    int InserisciMuro(int filo1, int filo2, int piano, float spessore, uint8_t tipoMateriale, uint8_t numMateriale, bool ultimaOpGruppo = true);
    int InserisciSolaio(TSolai& coll, const std::vector<int>& fili, int piano, int tipoSolaio, bool ultimaOpGruppo = true);
    int InserisciCarico(const TCarico& c, int piano, bool ultimaOpGruppo = true);
    void ImpostaPlinto(int filo, int piano, const TPlinto& p, bool ultimaOpGruppo = true);
    void ImpostaNeve(const TNeve& n, bool ultimaOpGruppo = true);
    void ImpostaVento(const TVento& v, bool ultimaOpGruppo = true);
    // Deletes a member with the column or beam-line record it made; a piece
    // of a split beam hands the line's record to the next piece along it.
    void CancellaAsta(int piano, int num, bool ultimaOpGruppo = true);
    // The section type of a member, refused when the type does not exist;
    // the column or beam-line record that made the member follows it
    // (TGestioneAste::setTipSezione).
    void ImpostaSezioneAsta(int piano, int num, int sezione, bool ultimaOpGruppo = true);
    // The column and beam-line records made by member `num` of storey
    // `piano` take the member's section type, and the column's record its
    // turn (after an edit of the member). Every write of the member
    // (TGestioneAste::Sostituisci) calls it.
    void AllineaSezioneRecordAsta(int piano, int num, bool ultimaOpGruppo = true);
    void AllineaSezioneRecordAsta(int piano, int num, int32_t info, bool ultimaOpGruppo);
    // Whether member `num` of storey `piano`, written as `a`, would leave a
    // record of its own with another section type or turn.
    bool RecordAstaDaAllineare(int piano, int num, const TAstaMovra& a) const;
    // The members of beam-line record `trave` of storey `piano`, from the
    // one it names along its line: a beam the editor split is one record
    // over several pieces, each with both ends on the line between its two
    // fixed lines (a piece deleted leaves a gap; the others stay its
    // pieces). Empty when the record names no member of the storey.
    std::vector<int> AsteDellaTrave(int piano, int trave) const;
    // The beam-line record of storey `piano` that member `num` is a piece
    // of (the record naming it, else the one whose line it is a piece of),
    // 0 when none: the line's loads and infill reach every piece by it.
    int TraveDellAsta(int piano, int num) const;
    // The piece of beam-line record `trave` of storey `piano` at plan point
    // (x, y) (cm): the one whose stretch of the line holds the point's
    // projection on the line, the nearest one when it falls in a gap or
    // beyond the line's ends; the named member when the line has no length
    // in plan. 0 when the record names no member of the storey.
    int AstaDellaTraveNelPunto(int piano, int trave, double x, double y) const;
    // The section type of that piece (its member's; the record's when the
    // member has none), 0 when the record names no member.
    int SezioneDellaTraveNelPunto(int piano, int trave, double x, double y) const;
    // The section types of all the pieces of the record along its line, each
    // once, in the order met; the record's own when it names no member.
    std::vector<int> SezioniDellaTrave(int piano, int trave) const;
    // On reading an archive: every column and beam-line record that holds
    // another section type or turn than its member takes the member's (the
    // member is what the solver was given, so the results stay those of
    // the model). One Italian line per record changed; nothing journaled.
    std::vector<std::string> RiconciliaRecordFiliAste();
    // Inserts a member drawn between two nodes (the 3D editor); a column
    // between two storeys on one fixed line, or a beam between two fixed
    // lines of a storey, gets the record the plan editor gives it when the
    // line (or the pair of lines) has none, so that the plan views, the
    // checks and the sheets that read the records find it. Returns its number.
    int InserisciAstaConRecord(int piano, const TElementoAsta& e, int32_t info, bool ultimaOpGruppo = true);
    // Changes the general data as one journaled step; `campi` are the
    // qualifier bits of the notice.
    void ModificaDatiGenerali(const std::function<void(TStrutturaDatiGenerali&)>& f, std::initializer_list<int> campi = {}, bool ultimaOpGruppo = true);
    // The project heading: shown only by the report, so that changing it
    // leaves the calculation and the checks current.
    void ModificaIntestazione(const TIntestazione& i, bool ultimaOpGruppo = true);
    int AggiungiTipologia(const vantor2::TSezione& s, bool ultimaOpGruppo = true);
    void ModificaTipologia(int tipo, const vantor2::TSezione& s, bool ultimaOpGruppo = true);
    // Refused while a member or column uses the type; later types move down.
    void CancellaTipologia(int tipo, bool ultimaOpGruppo = true);
    void ModificaMateriali(const std::function<void(vantor2::TEditorMaterialiDialog&)>& f, bool ultimaOpGruppo = true);
    // The plate types as one journaled step (walls and panels number them by position).
    void ModificaTipiMuraturaArmata(const vantor2::TTipiMuraturaArmata& tipi, bool ultimaOpGruppo = true);
    // The strata columns as a whole, one undoable operation. Plinths and
    // walls number their column by position: fewer columns than the model
    // has are refused (a column goes only through eliminaColonnaStrati).
    void ModificaColonneStratigrafiche(const vantor2::TDatiStrati& d, bool ultimaOpGruppo = true);
    // Refuses (EMovra, nothing changed) factors outside their range.
    void ModificaTipoDefaultDAN(const vantor::TDatiDAN& d, bool ultimaOpGruppo = true);
    int AggiungiFrp(const TRecordFrp& r, bool ultimaOpGruppo = true);
    // Replaces strengthening record `indice` (from 1).
    void ModificaFrp(int indice, const TRecordFrp& r, bool ultimaOpGruppo = true);
    // The strengthening types as one journaled step (sections refer to them
    // by position: callers add and edit, never remove).
    void ModificaConsolidamenti(const std::function<void(vantor2::TForm_Editor_Tipologie_Consolidamento&)>& f,
                                bool ultimaOpGruppo = true);
    // Gives floor type `tipo` (from 1) the strengthening type `numero`
    // (from 1, 0 none). Only the floors' checks read it, so the notice is
    // that of the strengthening (the calculation stays current).
    void ModificaConsolidamentoTipoSolaio(int tipo, uint8_t numero, bool ultimaOpGruppo = true);

    // Exchanges every piece of model data with another model (not the
    // journal nor the event subscribers).
    void ScambiaDati(TInputMovra& altro);
    bool DatiUguali(const TInputMovra& altro) const;

private:
    struct TOp {
        std::function<void()> annulla, ripeti;
    };
    struct TGruppo {
        std::vector<TOp> op;
        int32_t info = 0;
    };
    void Registra(std::function<void()> annulla, std::function<void()> ripeti, int32_t info, bool ultimaOpGruppo) override;
    void AssicuraNodiFili(int piano, bool ultimaOpGruppo);
    void RiallineaQuote(const std::vector<double>& prima, int32_t info);
    float QuotaPiano(int piano) const { return static_cast<float>(DatiGenModello.getQuotaPiano(piano)); }

    TGruppo aperto_;
    bool dallaStoria_ = false;
    std::vector<TGruppo> annulla_, ripeti_;
    // The redo list set aside when the open group began: a group taken
    // back gives it back, a group closed drops it.
    std::vector<TGruppo> ripetiPrima_;
    std::string messaggio_;
    bool modificatoInApertura_ = false;
    friend class TIndiceAsteNodi;
    mutable std::shared_ptr<const TAsteNodi> asteNodi_;
};

// Runs `f` all or nothing: when it throws, what it journaled in a group it
// opened is taken back, leaving no undo or redo entry, and the error goes on.
template <class F>
auto Atomico(TInputMovra& m, F&& f) -> decltype(f())
{
    const bool aperto = m.GruppoAperto();
    try {
        return f();
    } catch (...) {
        if (!aperto)
            m.ScartaGruppoAperto();
        throw;
    }
}

// For its lifetime the model answers the members of a node from an index
// built once: only for a run that leaves the members' ends and the nodes'
// coordinates as they are (it may write the solver indices). Nested indexes
// restore the outer one.
class TIndiceAsteNodi {
public:
    explicit TIndiceAsteNodi(const TInputMovra& m);
    ~TIndiceAsteNodi();
    TIndiceAsteNodi(const TIndiceAsteNodi&) = delete;
    TIndiceAsteNodi& operator=(const TIndiceAsteNodi&) = delete;

private:
    const TInputMovra& m_;
    std::shared_ptr<const TAsteNodi> prima_;
};

} // namespace nubrel
