#pragma once
// The editing session of one beam line in the rebar editor ("Manipolazione
// Armature"): the line laid out and drawn in editor mode, its bars as drawn
// (`Ferri`), its bar tracks and outline, the span records of its spans, and
// the editing operations the window forwards on a click: insert a top or
// bottom bar on a track, change a bar, its count and diameter, delete a bar
// or a group of wall bars, measure. Each completed change copies the bars
// into the caller's array of edited frame bars, rebuilds the drawing and
// marks the session modified; nothing reaches the disk before `Salva`, which
// writes ".FerriTelaioMOD" and the span records to ".Campate" both or
// neither. `RipristinaTravata` puts a line back to its designed bars.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "drawings/UGraficizzazioneVar.h"
#include "drawings/editor/UBinariTravata.h"
#include "drawings/editor/UManipolaFerro.h"
#include "drawings/editor/USchemaManipolazione.h"
#include "drawings/travate/UFerriTelaioModificati.h"
#include "drawings/travate/UGraficizzazione_Travata.h"
#include "platform/vantor/Dxfreaderd.h"

namespace nubrel {
class TInputMovra;
}

namespace drawings {

// The operation the next completed canvas input performs.
enum class TFUManipolazioneTravateCA_OP { none, intro_sup, intro_parete, intro_inf, modif, canc, modStaffe, calcdist };

// The answer of an operation: done, or refused with the Italian message the
// window shows (and nothing changed).
struct TEsitoManipolazione {
    bool Eseguita = false;
    std::string Messaggio;
    static TEsitoManipolazione Ok() { return {true, {}}; }
    static TEsitoManipolazione No(std::string m) { return {false, std::move(m)}; }
};

class TSessioneManipolazioneTravata {
public:
    // The working files are those of checkdata::NomeFileTmp(); `VFerriTelai`
    // is the caller's array of edited frame bars (the content of
    // ".FerriTelaioMOD"), changed after every completed edit.
    TSessioneManipolazioneTravata(const nubrel::TInputMovra& Modello, TArrayFerriTelai& VFerriTelai);

    // Loads beam line `NumTelaio` (its record index in ".Travate"): span
    // records read, drawing rebuilt. FlagModifiche false.
    void Apri(int NumTelaio);
    // Lays the line out again, draws its elevation in editor mode with the
    // bars as they now are, computes the tracks and the diagram baseline.
    void RigeneraTravata();

    // Hover selection: the drawn span (1..) under (X, Y) for the insert and
    // stirrup operations, the bar (index in Ferri) within 10 of it for
    // modify and delete; -1 for nothing.
    int Selezione(TFUManipolazioneTravateCA_OP op, float X, float Y) const;

    // A new bar on the first track of the kind (top for intro_sup, bottom
    // for intro_inf) whose segment lies under P.x: one third of that
    // segment, centred on it, one bar of 12 mm.
    std::optional<checkdata::TFerroTravata> NuovoFerro(TFUManipolazioneTravateCA_OP op, vantor::TPointS P,
                                                       std::string& Messaggio) const;
    // A bar of `Num` Ø`fi` along the track of that kind under P.x, from
    // abscissa xDa to xA (absolute, cm), following the track's vertices.
    std::optional<checkdata::TFerroTravata> FerroSuBinario(TFUManipolazioneTravateCA_OP op, vantor::TPointS P,
                                                           float xDa, float xA, int Num, int fi,
                                                           std::string& Messaggio) const;
    // Appends a new bar: every vertex on a track, else refused.
    TEsitoManipolazione InserisciFerro(const checkdata::TFerroTravata& f);
    // Replaces bar `i`: a vertex that moved must lie on a track.
    TEsitoManipolazione ModificaFerro(int i, const checkdata::TFerroTravata& f);
    // The bar panel: count (not above 0 taken as 1) and diameter (mm).
    TEsitoManipolazione AggiornaNumeroDiametro(int i, int Num, int fi);
    // Deletes bar `i`; a wall bar takes every bar with its vertex abscissae
    // with it; a flange bar is refused.
    TEsitoManipolazione EliminaFerro(int i);
    // The bars (ascending) whose vertices have the abscissae of bar a's.
    std::vector<int> TrovaFerriStessaAscissa(int a) const;
    // The wall-bar group cut by the vertical at X (P.x for modif, the middle
    // of drawn span FeSel otherwise): the positions in Ferri of the wall
    // bars crossing it and what goes to the group editor (empty for a new
    // group, else the first crossing bar with the group's total count).
    // Refused when the span there has no beam section type or the bars of
    // the group have different vertex abscissae.
    struct TGruppoParete {
        std::vector<int> Posizioni;
        TArrayFerroTravata Gruppo;
        bool Nuovo = true;
    };
    std::optional<TGruppoParete> GruppoParete(TFUManipolazioneTravateCA_OP op, vantor::TPointS P, int FeSel,
                                              std::string& Messaggio) const;
    // The group editor's answer `r` in place of the group at `Posizioni`
    // (longer: the bars after it move up; shorter: down; none: appended);
    // every vertex inside the concrete outline, else refused.
    TEsitoManipolazione ApplicaGruppoParete(const std::vector<int>& Posizioni, const TArrayFerroTravata& r);
    // The single-bar editor's answer for bar `i` (-1: a new bar, appended):
    // every vertex on a track or, for an anchorage leg, inside the concrete
    // outline; a count from 1 to 255 and a diameter the editor offers; else
    // refused and nothing changed.
    TEsitoManipolazione ApplicaFerroSingolo(int i, const checkdata::TFerroTravata& f);
    // The traces across the beam of the check sections of the concrete
    // beam spans (what a stretched end snaps to).
    std::vector<std::array<vantor::TPointS, 2>> TracceSezioniVerifica() const;
    // The design anchorage length (cm) of a bar of `fi` mm of kind
    // `TipoFerro` ending at abscissa x: the code's length (NTC 2018
    // §4.1.2.1.1.4, EN 1992-1-1 8.4.3-8.4.4) of the span's steel and
    // concrete with the bond of the bar's face and depth, the routine the
    // bars were laid with; 0 where no concrete span lies.
    float AncoraggioRichiesto(float x, float fi, uint8_t TipoFerro) const;
    // The line's geometry as the single-bar editor reads it.
    // The line's geometry for the single-bar editor; the web of a span of
    // an inverted tee (section shape 'F' with its bottom flange) rises
    // above the bottom face by the flange's thickness (H1 of the type).
    TGeometriaFerroTravata GeometriaFerro() const;

    // Each completed edit is one step back: the bars and span records as
    // they were before it, checked again. False when there is nothing to
    // undo. Undone back to the bars stored, FlagModifiche is false again.
    bool Annulla();
    bool PuoAnnullare() const { return !annulla_.empty(); }

    // "Distanza x :" ... " cm", three lines.
    static std::string Misura(vantor::TPointS P1, vantor::TPointS P2);

    // The stirrup inspector ("Gestione staffe") of beam-line span k (1..):
    // the stirrups its record keeps (diameter, legs, each block's spacing in
    // mm and length in cm as the check laid the blocks out); nothing for a
    // span without checked stirrups.
    std::optional<checks::TStaffeElementoCA> StaffeCampata(int k) const;
    // The span's length between the stirrups (cm): its length less half of
    // each support and, where the span keeps them, the distances of the
    // first and last stirrup from the supports.
    float LuceStaffeCampata(int k) const;
    // "Aggiorna staffe": diameter, legs and the blocks' spacings (mm) into
    // span k's record, the line checked again. With `LunghezzeDate` the
    // lengths (cm) of the end blocks A and C too: B is what they leave of
    // LuceStaffeCampata, and the check lays its blocks with them from then
    // on (one block is the whole span: its length is not given). Refused
    // with its message, nothing changed: see ZoneStaffeDate, or stirrups
    // the check does not take (diameter 6 to 20 mm, 2 to 10 legs, spacing
    // 50 to 400 mm, the record's block count, an end block shorter than the
    // critical length the last check found).
    TEsitoManipolazione AggiornaStaffeCampata(int k, const checks::TStaffeElementoCA& s);

    // The check method of the model (0 limit states, 1 allowable stresses)
    // and the serviceability checks the check preferences enable for beams.
    uint8_t MetodoVerifica() const;
    TVerificheSle VerificheSle() const;
    // Whether the shear-torsion check applies to the line: the beam
    // preference of that check on, and a span's first member asking for a
    // torsion check or the torsion preference on. (The editor's live checks
    // run it with the span checker; the window no longer warns that edited
    // spans leave it out.)
    bool SegnalazioneTaglioTorsione() const;
    // The moment envelope view ("Momento 1-3") has a meaning only for
    // sections checked in plain bending: none of the beam preferences of
    // biaxial bending or axial force on, and every span's section type
    // symmetric (no polygon with a product of inertia about its centroid).
    bool MomentoAbilitato() const;
    // The nearest check section to abscissa X (span 1.., section 0..), the
    // first in span and section order on a tie; false when there is none.
    bool SezioneVicina(float X, int& campata, int& sezione) const;

    // The bars into the caller's array (the frame's entry, created when
    // missing).
    void SalvaFerriInArrayTelai(int frame);

    // Writes ".FerriTelaioMOD" (the caller's array) and every span record of
    // the line, marked edited by hand, to ".Campate": each to a temporary
    // file, renamed into place only when all are written; on failure
    // nothing changes on disk and EMovra says so. With the live checks on,
    // a span's record is the one they checked with the bars as drawn
    // (CampateDaSalvare), so that the outcomes stored are those the user
    // saw; the session then holds the records written.
    void Salva();
    // The span records a save writes (entry s-1 for span s): where the live
    // checks ran on the bars as drawn, the record they checked, its bars
    // marked as the line's (RecordCampataVerificata); a span of reinforced
    // concrete whose edited bars they could not check, the record as held
    // with its check ended in error (EV_KO), so that no reader takes the
    // outcomes of the bars before the edit for those of the bars now in
    // force; any other span, and every span without live checks, as held.
    std::vector<checkdata::TCampata> CampateDaSalvare() const;
    // "Ripristina Travata" on the session: every span record as generated
    // (not edited by hand, the stirrups given by hand back to the designed
    // ones: checks::RipristinaStaffeCampataCA) and the line laid again with
    // the bars the caller's array now gives it; no edit, nothing to undo.
    void RimettiCampateGenerate();

    // The beam-line drawing data, the elevation and what the window reads.
    TDatiTravata Dati;
    vantor::TDXFReaderD Disegno;
    TContestoDisegno Contesto;
    TArrayFerroTravata Ferri;
    TVettBinari binari;
    vantor::TVetPointS Ing;
    int UltimoPuntoInf = 0;
    float BaseYSchema = 200;
    // The check spans of the line (entry k for span k, 0 empty), filled by
    // the live checks; the overlay reads them.
    TVetTraVer CampateVerifica;
    TZonePiega ZonePiegaCampata;
    // Largest resisting moment (daN·m) and shear (daN) over the check
    // sections and the scales of the ratio diagrams, filled by the live
    // checks; the envelope scale follows from them (CalcolaScalaSollecitazioni).
    float MaxResFl = 0, MaxResTg = 0, MaxSoll = 0;
    // The largest ratios over the line's check sections: bending and shear
    // at the ultimate state, deflection, stresses and crack widths over the
    // three service combinations (0 where none ran); each ratio diagram is
    // drawn 80 units high for a ratio of 1 when none exceeds 1, the largest
    // (up to 100) 80 high otherwise.
    float MaxCoefSluFl = 0, MaxCoefSluTg = 0, MaxCoefSleDe = 0, MaxCoefSleSt = 0, MaxCoefSleFe = 0;
    TScaleSchema Scale;
    // The span records as the live checks last checked them (entry k-1 for
    // span k): `Record` the checked record (none where the span is not of
    // reinforced concrete, or no check ran), `SuiFerriDisegnati` whether the
    // check ran on the bars as drawn (false: a face of a check section left
    // without bars, or the check failed by an error). Cleared by every
    // rebuild; empty without live checks.
    struct TCampataVerificata {
        std::shared_ptr<checkdata::TCampata> Record;
        bool Cemento = false;
        bool SuiFerriDisegnati = false;
    };
    std::vector<TCampataVerificata> CampateVerificate;
    bool FlagModifiche = false;
    int TelaioCorr = -1;
    // The live checks of the edited bars: run at the end of every rebuild
    // (after the bars, the drawing and the tracks), they fill
    // CampateVerifica; without them the overlay has no sections.
    std::function<void(TSessioneManipolazioneTravata&)> EseguiVerificheTravata;

    const nubrel::TInputMovra& Modello() const { return modello_; }
    // The span records of the line (entry s-1 for span s), as edited.
    const std::vector<checkdata::TCampata>& CampateTravata() const { return campate_; }

private:
    bool SulBinario(const checkdata::TPuntoFerro& p) const;
    void DopoModifica();

    const nubrel::TInputMovra& modello_;
    TArrayFerriTelai& vFerriTelai_;
    std::vector<checkdata::TCampata> campate_;
    // The state after the last completed edit (or the opening) and the
    // states before each edit, newest last.
    struct TStato {
        TArrayFerroTravata Ferri;
        std::vector<checkdata::TCampata> Campate;
    };
    TStato corrente_;
    std::vector<TStato> annulla_;
    // The depth of the undo list at which the bars are those stored (at the
    // opening or the last save); -1 when that state was undone past and is
    // gone. Back at that depth the line is as stored: nothing to save.
    long salvatoA_ = 0;
};

// The inspector's blocks against the span's length between the stirrups
// (cm): refused when the given end blocks together exceed it ("La
// lunghezza  della dei singoli tratti non deve superare la luce totale"),
// or when a block's length (given, or left to B) or spacing is not above 0
// ("Inserire un valore positivo per il passo di ogni tratto").
TEsitoManipolazione ZoneStaffeDate(const checks::TStaffeElementoCA& s, float Luce);

// "Ripristina Travata": the line's entries removed from `VFerriTelai`, its
// span records put back as generated (not marked edited by hand, stirrups
// given by hand back to the designed ones: checks::RipristinaStaffeCampataCA)
// and checked again with the designed bars by the live checks (a save of
// checked records left the edited bars' outcomes in them), both files
// written as `Salva` writes them. A span the checks cannot check keeps its
// record as stored. The working files are those of checkdata::NomeFileTmp().
void RipristinaTravata(const nubrel::TInputMovra& Modello, TArrayFerriTelai& VFerriTelai, int NumTelaio);

// The stirrups of the cross-section of span record `c` laid again from its
// stirrup record (diameter, vertical legs `NumBracci`, horizontal legs
// `NumBracciY`) by the section layout of the checks
// (checks::CalcolaStaffeSezione): the perimeter hoop and, with more than two
// legs, the inner hoops, on the stirrups' axis (cover + half the stirrup
// from the faces) about the middle of the perimeter hoop, in mm. The
// section is the span's type: a rectangle, or a tee ('F': a beam on the
// ground, its flange below, angle 180; one without overhangs a rectangle of
// the web's width and the whole depth); the thinnest longitudinal bar of
// the span's check sections sets where the inner legs sit. False, the
// record unchanged, for a span without stirrups or of another shape.
bool PosaStaffeSezioneCampata(const nubrel::TInputMovra& Modello, checkdata::TCampata& c);

// The record of span `letto` (as the session held it) that a save writes
// after the live checks checked it as `verificato`: the checked record with
// the bars of its check sections marked as laid by the line (origin
// "Posate": the run's own, so the next run designs the span again), and the
// counts the line lays each section from (checks::TFerriDaPosare) kept from
// `letto` (the design's: "Ripristina" lays the designed bars from them); a
// section of an older file without them keeps the bars `letto` held.
checkdata::TCampata RecordCampataVerificata(const checkdata::TCampata& letto, const checkdata::TCampata& verificato);

// Writes the two files of a save (both or neither): the array to
// ".FerriTelaioMOD" and `Campate` (entry s-1 for span s of `travata`) to
// their records of ".Campate".
void SalvaFerriECampate(const TArrayFerriTelai& VFerriTelai, const checkdata::TTravata& travata,
                        const std::vector<checkdata::TCampata>& Campate);

} // namespace drawings
