#pragma once
// Bending with axial force of reinforced-concrete check sections as the
// reinforcement design asks it: the first-yield state (the section still
// elastic: no tensioned bar beyond fyd/Es, no concrete beyond εc2) and the
// ultimate state, uniaxial and biaxial, the one-direction checks of
// rectangles with a reduced resistance, the service stresses in the design's
// units, and the wrappers that choose between them.
//
// Units: cm, daN, daN·cm, daN/cm²; strains as pure numbers. Axial force
// positive in compression. Moments as the section engine takes them: a
// positive Mx compresses the fibres of negative y, a positive My those of
// negative x (see platform/quarnet/Ucalcoloslu2.h).
#include <cstdint>

#include "checks/sections/UArmatureComuni.h"
#include "platform/quarnet/UCurvaturaSnervamento.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// The planes of the section engine (platform/quarnet/UCurvaturaSnervamento.h):
// the first-yield plane is its PianoPrimoSnervamento, the compressed edge
// limited to εc2 here.
using quarnet::PianoPrimoSnervamento;
using quarnet::RisultantiPianoSezione;
using quarnet::TStatoPianoSezione;
// Ultimate plane carrying NEd (the section engine's), with its curvature.
void PianoUltimoSezioneCA(const quarnet::TSezioneLavoro& L, double NEd, const quarnet::TMaterialiSLU& m,
                          TStatoPianoSezione& s);

// First-yield check about the section's X axis (the elastic-limit variant
// of VerSez_FlexCompRetta_B): MRd·fattoreM against MEd (a moment of exactly
// 0 is taken as -100 daN·cm).
void Ver_FlexCompRetta_VEl(double NEd, double MEd, const quarnet::TMaterialiSLU& m,
                              const quarnet::TSezioneNew& sez, double fattoreM, quarnet::TRisultatoFlessione& r);
// First-yield biaxial check at constant axial force: the resisting moment of
// the first-yield plane that points along the acting one.
void VerSez_FCDev_VEL(double NEd, double MxEd, double MyEd, const quarnet::TMaterialiSLU& m,
                      const quarnet::TSezioneNew& sez, quarnet::TRisultatoDeviata& r);

// One-direction checks of a rectangle: Mx about X with the section as it
// is, My about Y on the section turned by a quarter turn; each resistance
// multiplied by fattore. elastico: first-yield planes, else ultimate planes.
struct TRisultatoDueDirezioni {
    quarnet::TRisultatoFlessione X, Y;
    bool Verificata = true;
};
void VerSez_Rett_2FlexComp(bool elastico, double NEd, double MxEd, double MyEd, const quarnet::TMaterialiSLU& m,
                           const quarnet::TSezioneNew& sez, double fattore, TRisultatoDueDirezioni& r);

// Uniaxial check about X: elastico the first-yield one, else the ultimate
// one. Returns 1 when the section resists.
uint8_t VerificaSezionePressoflessioneRetta(bool elastico, const quarnet::TSezioneNew& sez, double NEd,
                                            double MEd, const quarnet::TMaterialiSLU& m,
                                            quarnet::TRisultatoFlessione& r);
// Biaxial check: elastico the first-yield one, else the ultimate one.
uint8_t VerificaSezionePressoflessioneDeviata(bool elastico, const quarnet::TSezioneNew& sez, double NEd,
                                              double MxEd, double MyEd, const quarnet::TMaterialiSLU& m,
                                              quarnet::TRisultatoDeviata& r);

// Bars of a section in the service routines' form (mm, mm², the outline of
// the shape letter from its dimension list).
struct TListeFerriServizio {
    char Forma = 'R';
    TVettSArm Dimensioni;  // mm, then the cover
    vantor::TVetPointD Punti; // mm, in the frame of the service outline
    TVettSArm Diametri;    // mm
    TVettSArm Aree;        // mm²
};
// Builds the lists from the section (bars centred on the middle of the
// outline's bounding box) and the dimension list of its shape.
void PreparaListeFerriServizio(char forma, const TVettSArm& dimensioni, const quarnet::TSezioneNew& sez,
                               TListeFerriServizio& liste);

// Service stresses in daN and daN·cm (limits and stresses in daN/cm²),
// through the cracked-section routine in N and mm. Moments as the section
// engine takes them. Returns true when both stresses are within limits.
struct TEsitoTensioni {
    uint8_t Verificata = 1;
    double Rapporto = 0;
    double SigmaS = 0, SigmaC = 0; // daN/cm²
    int Esito = 0;
};
bool VerificaTensioniEsercizioSezioneMm(const TListeFerriServizio& liste, double n, double limiteAcciaio,
                                        double limiteCls, double Mx, double My, double N, TEsitoTensioni& r);

// A circular pile section: the resultant moment against the ultimate
// uniaxial check, or the service stresses (concrete limit ×0.7 under centred
// compression, both moments below 1 daN·cm).
uint8_t VerificaSezioneCircolarePalo(bool ultimo, const quarnet::TSezioneNew& sez,
                                     const TListeFerriServizio& liste, const quarnet::TMaterialiSLU& m, double n,
                                     double limiteAcciaio, double limiteCls, double M1, double M2, double N,
                                     quarnet::TRisultatoFlessione& rUltimo, TEsitoTensioni& rEsercizio);

} // namespace checks
