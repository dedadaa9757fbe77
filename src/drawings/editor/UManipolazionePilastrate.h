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

#include "checkdata/UStruttureDatiVerifiche.h"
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
// spacings in cm; B's length is what A and C leave).
struct TStaffePilastro {
    float Luce = 0;
    int Diametro = 0;
    int BracciX = 2, BracciY = 2;
    int NumBlocchi = 1;
    std::array<float, 3> Lunghezza{}, Passo{};
    bool AeCUguali = false;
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
};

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
    // ogni tratto": Italian error, nothing changed), writes the stirrups into
    // the record (the legs also into the sections' bytes, two straight bars
    // of the crossing faces becoming holders per pair of legs added), lays
    // the bars again and checks every piece.
    void AggiornaStaffePilastro(int i, const TStaffePilastro& s);

    // Every modifiable piece checked again on its record as edited.
    void EseguiVerifichePilastrata();
    const std::vector<TEsitoPezzoPilastrata>& Esiti() const { return esiti_; }

    // Edited since the last save.
    bool FlagModifiche = false;
    // Writes the modifiable pieces into ".Colonne", their generated records
    // kept in ".ColonneMod" first; the error of SalvaColonneModificate
    // leaves both files as they were.
    void Salva();

private:
    void RiportaNellaPilastrata(int i);

    const nubrel::TInputMovra& modello_;
    std::string base_;
    checks::TPilastrataDis dis_;
    std::vector<std::unique_ptr<checkdata::TColonna>> colonne_; // per piece, null when none
    std::vector<TEsitoPezzoPilastrata> esiti_;
    // Per piece the stirrup blocks' lengths the user gave (mm), empty when none.
    std::vector<std::vector<float>> lunghezze_;
};

} // namespace drawings
