#pragma once
// The result window of a concrete wall: one tab per piece the checker
// wrote (the storey wall, or its piers and the lintels over and under its
// openings), with a passed or failed icon from the ultimate block; the
// piece's tree of limit-state groups; beside it the horizontal section of
// the chosen pier section with its bars, and "Dominio" opening the
// section's interaction domain in slices. Choosing a tab refills the tree.
#include <memory>

#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/ui/UFormRisultati.h"

class QTabBar;

// The cross-section of end `estremo` (0 left, 1 right) of lintel piece
// `pezzo` of wall record `p`, as its check laid the longitudinal bars: the
// wall's thickness across (x), the lintel's depth up (y), centred; the
// record's count of bars of its diameter along each face, their axes the
// cover, the stirrup and half a bar inside the faces, spread evenly across
// the thickness between the stirrups' legs (one bar in the middle). The
// diagonal cages of a coupling beam are not drawn: their place in the
// section changes along the span (NotaSezioneTravePareteCA names them).
// Italian error for a pier, and for an end whose record keeps no bars.
// A block-formwork wall's lintel (`blocco` its wall's block): the check's
// own section of its courses' bars (SezioneTraveBlocchiCassero) over the
// courses' webs' width, centred; the record's count is the section's.
quarnet::TSezioneNew SezioneTravePareteCA(const checkdata::TParete& p, int pezzo, int estremo,
                                          const checks::TGeometriaBloccoCassero* blocco = nullptr);
// The same from the lintel end's record `v`, the wall's thickness and
// cover (cm).
quarnet::TSezioneNew SezioneTraveDaRecord(const uint8_t* v, double spessore, double copriferro,
                                          const checks::TGeometriaBloccoCassero* blocco = nullptr);
// What the lintel end's picture leaves out, for under it: a coupling
// beam's cages, "Diagonali: 2 gabbie 6Ø12 (6.0 x 10.0 cm)"; empty otherwise.
std::string NotaSezioneTravePareteCA(const checkdata::TParete& p, int pezzo, int estremo);

// The plan of pier `maschio` (from 1) of masonry wall record `p`: its
// length as its checker took it along x, the wall's thickness along y,
// centred; no bars (a reinforced pier's are listed under "Armature").
// Italian error for a pier the record does not hold or one without size.
quarnet::TSezioneNew SezioneMaschioMuratura(const checkdata::TParete& p, int maschio);

class TFormVisualizzaRisultatiPareteRegolareCA : public TFormRisultatiElemento {
    Q_OBJECT
public:
    explicit TFormVisualizzaRisultatiPareteRegolareCA(QWidget* parent = nullptr);

    // Fills the tabs and the first piece's tree from the record.
    void VisualizzaRisultati(std::shared_ptr<const checkdata::TParete> p, const checks::TNormaRisultati& n,
                             const nubrel::TInputMovra* modello, const QString& didascalia);
    // Fills the tree of piece i (the tabs stay).
    void CompilaRisultati(int i);
    // "Sezioni" opens the check-section viewer on wall record `indice` of
    // the results `base`, the current piece's tab selected.
    void ImpostaSezioniDiVerifica(const nubrel::TInputMovra* modello, const std::string& base, int indice);
    // For a wall shown from rows alone (masonry, generic shape): no piece tabs.
    void SenzaSchede();

    // Opens the domain window on piece `pezzo`, section k; set by the
    // dispatcher (the window is modal in the program).
    std::function<void(int pezzo, int k)> OnDominioPezzo;

    QTabBar* TC_Maschio = nullptr;

private:
    std::shared_ptr<const checkdata::TParete> parete_;
    checks::TNormaRisultati norma_;
    const nubrel::TInputMovra* modello_ = nullptr;
    QString didascalia_;
};
