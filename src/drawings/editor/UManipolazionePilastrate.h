#pragma once
// The editing session of one column line ("Modifica Pilastrata"): the
// line of a ".Pilastrate" record with the check record of every piece in
// memory; the bar and stirrup inspectors read a piece's record into their
// values and write them back after checking them; after every change the
// pieces' bars of the drawing are laid again and every concrete piece is
// checked again by the check run's column checker on its edited record
// (nothing of the check copied here). Nothing reaches the files before
// `Salva`, which keeps the generated records in ".ColonneMod" first.
//
// Pieces are numbered from 0 at the foot of the line; sections 0 head, 1
// mid-height, 2 foot (the order of the records' `SezioniEx`).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UFerriPilastrata.h"

namespace nubrel {
class TInputMovra;
}

namespace drawings {

// The bar inspector of one section: counts, diameters (mm), stub length
// (cm, at the head measured from the soffit of the head node), centring
// (mm); and which items the panel shows for the piece's shape and legs.
struct TFerriSezionePilastro {
    int NumReggistaffe = 0;   // stirrup holders, circular sections
    int DiamReggistaffe = 0;  // the corner bars
    int DirittiX = 0, MonconiX = 0, DiamX = 0;
    int DirittiY = 0, MonconiY = 0, DiamY = 0;
    int DirittiY2 = 0, MonconiY2 = 0;
    int DiamParete = 0;
    int LunghezzaMonconi = 0;
    bool Centratura = false;
    int CentraturaX = 0, CentraturaY = 0;

    bool VediNumero = false, VediX = false, VediMonconiX = false, VediY = false, VediMonconiY = false,
         VediY2 = false, VediMonconiY2 = false, VediParete = false, VediLunghezza = false, VediCentraturaX = false,
         VediCentraturaY = false;
    int LunghezzaMax = 1; // a third of the clear height, cm
};

// The stirrup inspector of one piece: the clear height (cm, read only),
// diameter (mm), legs, blocks A, B, C from the head down (lengths and
// spacings in cm; B's length is what A and C leave). Block A's length is
// the one below the head node, as the column check and the column-line
// drawing read it (neither takes a node's depth off it).
struct TStaffePilastro {
    float Luce = 0;
    int Diametro = 0;
    int BracciX = 2, BracciY = 2;
    int NumBlocchi = 1;
    std::array<float, 3> Lunghezza{}, Passo{};
    bool AeCUguali = false;
    // The legs are the user's only under the Eurocodes and D.M. 2008 (under
    // the other codes the check lays them: "Numero Bracci X" read only,
    // the typed legs ignored); X hidden for I sections, Y shown only where
    // X may be edited and the section is not circular.
    bool BracciModificabili = true, VediBracciX = true, VediBracciY = true;
};

// One reason under a failed piece in the outcome tree, with its entries.
struct TVoceEsitoPilastro {
    std::string Testo;
    std::vector<std::string> Voci;
};

// Outcome of one piece after the last check.
struct TEsitoPezzoPilastrata {
    bool Verificato = false; // a concrete piece with a record, checked
    bool Ok = false;
    std::string Messaggio;   // why the check did not run or failed by an error
    // Bending safety factor and outcome of the head, mid-height and foot
    // sections (0 when the check left the section out).
    std::array<float, 3> S{};
    std::array<bool, 3> SezioneOk{};
    std::array<bool, 3> SezioneAttiva{};
    // The service stresses of each section: the least ratio over the
    // characteristic ("Srara"), frequent ("Sfreq") and quasi-permanent
    // ("Sqperm") combinations the check ran, with the name of the one
    // that gave it; no name where none ran.
    std::array<float, 3> RapportoTensioni{};
    std::array<std::string, 3> NomeTensioni;
    // Per stirrup block A, B, C (from the head down): the least shear
    // ratio over the directions checked (the seismic-only check's ratios
    // included where it ran), 0 when the block was not checked; failed
    // below 1.
    int NumBlocchi = 0;
    std::array<float, 3> STaglio{};
    std::array<bool, 3> BloccoOk{};
    // The reasons of a failed piece, in the tree's order.
    std::vector<TVoceEsitoPilastro> Motivi;
    // A piece shown as passing with the minimum rules left out while its
    // record, which keeps them, fails them: "Minimi norm. non controllati"
    // with the rules broken, so that the editor never shows a plain pass
    // for a record it saves as failing.
    std::vector<std::string> MinimiNonControllati;
};

// The section label of a check line: "S = %5.2f" of the bending ratio, or
// with `tensioni` the stress ratio's name and " = %5.2f"; "-" when the
// section holds none.
std::string EtichettaSezionePilastro(const TEsitoPezzoPilastrata& e, int s, bool tensioni);
// The stirrup block's label: "s=" and its least shear ratio, "-" when
// none is below 1000.
std::string EtichettaBloccoPilastro(const TEsitoPezzoPilastrata& e, int blocco);

// The hoops of a rectangular piece (`NumStafSez`, `StaffeSez` of its ties)
// laid again from the record's legs, tie diameter and least bar diameter
// by the section engine's layout (the perimeter hoop and, per pair of legs
// beyond two, an inner hoop round two neighbouring bars), corners in mm
// about the section's middle through the centres of the bars each hoop
// wraps, as the check writes its perimeter hoop. Other shapes keep the
// check's hoops. False when nothing was laid.
bool StaffeSezioneDaiBracci(const nubrel::TInputMovra& modello, checkdata::TColonna& c);

class TSessioneManipolazionePilastrata {
public:
    // Record `record` (0-based) of ".Pilastrate" of the working files of
    // `base` (checkdata::NomeFileTmp()), checked at once.
    TSessioneManipolazionePilastrata(const nubrel::TInputMovra& modello, int record, std::string base);
    ~TSessioneManipolazionePilastrata();

    int NumPil() const { return dis_.NumPil(); }
    const checks::TPilastrataDis& Pilastrata() const { return dis_; }
    // A concrete piece with a check record: the only ones edited, checked
    // and saved.
    bool Modificabile(int i) const;
    // Pieces the editor may open; 0: "Non è presente nessun elemento modificabile".
    int NumModificabili() const;
    const checkdata::TColonna& Colonna(int i) const;

    TFerriSezionePilastro CaricaFerriSezione(int i, int s) const;
    // Checks the values (Italian error, nothing changed, when one is outside
    // its item's limits), writes them into the record (the counts and
    // diameters into all three sections, the stubs and their length into
    // section `s` only), lays the bars again and checks every piece.
    void AggiornaFerriSezione(int i, int s, const TFerriSezionePilastro& f);

    // The line with the panel's values laid into piece `i` (nothing
    // checked, nothing kept): what the section preview draws.
    checks::TPilastrataDis AnteprimaFerriSezione(int i, int s, const TFerriSezionePilastro& f) const;

    TStaffePilastro CaricaStaffePilastro(int i) const;
    // Checks the blocks ("La lunghezza  della dei singoli tratti non deve
    // superare la luce totale", "Inserire un valore positivo per il passo di
    // ogni tratto", a head or foot block shorter than the critical length
    // the last check found: Italian error, nothing changed), writes the
    // stirrups into the record as the user's, block lengths included (the
    // check runs keep them; the legs also into the sections' bytes, two
    // straight bars of the crossing faces becoming holders per pair of legs
    // added), lays the bars again and checks every piece.
    void AggiornaStaffePilastro(int i, const TStaffePilastro& s);

    // Every modifiable piece checked again on its record as edited.
    void EseguiVerifichePilastrata();
    // "Controllo minimi normativa": the code's minimum-reinforcement rules
    // (least and largest steel, bars between the holders, their spacing)
    // count in a new piece's outcome; unticked, or for an existing piece,
    // they do not. Setting it checks the line again. Only what the editor
    // shows changes: the record it saves carries the check run's outcome,
    // in which the minimum rules always count; a piece shown passing whose
    // record so fails lists them (MinimiNonControllati).
    bool ControlloMinimi() const { return controlloMinimi_; }
    void ImpostaControlloMinimi(bool v);
    const std::vector<TEsitoPezzoPilastrata>& Esiti() const { return esiti_; }

    // Edited since the last save.
    bool FlagModifiche = false;
    // Writes the modifiable pieces into ".Colonne", their generated records
    // kept in ".ColonneMod" first, then the least end moments of their last
    // checks (".ColonneMomMin", which the editor writes at no other time);
    // the error of SalvaColonneModificate leaves every file as it was.
    void Salva();

private:
    void RiportaNellaPilastrata(int i);
    void EsitoPezzo(int i, TEsitoPezzoPilastrata& e) const;

    const nubrel::TInputMovra& modello_;
    std::string base_;
    checks::TPilastrataDis dis_;
    std::vector<std::unique_ptr<checkdata::TColonna>> colonne_; // per piece, null when none
    std::vector<TEsitoPezzoPilastrata> esiti_;
    bool controlloMinimi_ = true;
};

} // namespace drawings
