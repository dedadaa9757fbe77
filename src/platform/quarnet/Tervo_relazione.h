#pragma once
// The pages of one steel node's capacity design in the open report
// document: the node and its data, its members (profile, steel, A, Wpl,
// axial force), for each seismic direction the columns' plastic moments
// with their reduction by N and the beams' plastic moments, the sums, γRd,
// the ratio ΣMc,pl,Rd / (γRd ΣMb,pl,Rd) and the outcome.
#include <string>

#include "platform/quarnet/Tervo_tipi.h"

namespace quarnet {

void Stampa_TERVORelazione(const Ttervo_Export& e);

// The figures as the pages print them (kN·m, two decimals; the ratio cut,
// not rounded, to two decimals), for those who compare the pages with the
// block.
std::string FormatoMomentoTervo(double Nmm);
std::string FormatoRapportoTervo(double r);

} // namespace quarnet
