#pragma once
// The level inventory of the DORAR.CA filing ("F2_IND_DET"): level by
// level the plan area enclosed by its members and walls, the building's
// count (one) and the element counts the filing takes as zero.
//
// A level is written when it holds nodes and a vertical member (column or
// vertical member, isolators apart) or a wall with an end on it. Its plan
// graph (GrafoPiantaPiano) joins the two ends of each of its horizontal
// members and of each wall with an end on it, and the sides of its plates
// and floor slabs; the zones are the outer outlines of the graph's
// connected parts, the area their sum (a cantilever or a single member
// encloses nothing, a part inside another's outline counts once).
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}

namespace dorarca {

// The plan graph of a level: points (cm) and edges by point index, points
// closer than 1 cm taken as one.
struct TGrafoLivello {
    vantor::TVetPointS Punti;
    std::vector<std::pair<int, int>> Lati;
};
// The outer outline of each connected part of `g` that does not stand
// inside another part's, each closed (its first point again at the end),
// counter-clockwise.
std::vector<vantor::TVetPointS> ZoneLivello(const TGrafoLivello& g);
// The area (cm²) the outlines enclose.
double AreaZone(const std::vector<vantor::TVetPointS>& zone);

struct TLivelloImpalcato {
    int Livello = 0;
    double Area = 0; // cm²
};
struct TPianiRealiDorarCA;
// A node's plan point (cm): its fixed line's, or its own for a free node;
// none for a node the storey does not hold.
std::optional<vantor::TPointS> PuntoNodoLivello(const nubrel::TInputMovra& modello, int piano, int nodo);
// The written levels of the model, from 0 (the base): those with nodes and
// vertical elements whose graph has two points or more; with `conCarichi`
// the outlines take in the level's balconies.
std::vector<TLivelloImpalcato> LivelliDatiImpalcati(const nubrel::TInputMovra& modello,
                                                    const TPianiRealiDorarCA& piani, bool conCarichi = false);
std::vector<TLivelloImpalcato> LivelliDatiImpalcati(const nubrel::TInputMovra& modello);
// The table's lines: the header and a row per level.
std::vector<std::string> TabellaDatiImpalcati(const std::vector<TLivelloImpalcato>& livelli);
// The table into `cartella`, its name added to `log`.
void ScriviTabellaDatiImpalcati(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani,
                                const std::filesystem::path& cartella, std::vector<std::string>& log);

} // namespace dorarca

namespace dorarca {

// The masonry tables ("F2_MUR_DEF", "F2_MUR_FAS", "F2_MUR_MAS"): this
// filing describes no masonry piers or spandrels, so their headers alone
// are built and no file results.
std::vector<std::string> TabellaMuratureDeformabilita();
std::vector<std::string> TabellaMuratureFasce();
std::vector<std::string> TabellaMuratureMaschi();
void ScriviTabellaMuratureDeformabilita(const std::filesystem::path& cartella, std::vector<std::string>& log);
void ScriviTabellaMuratureFasce(const std::filesystem::path& cartella, std::vector<std::string>& log);
void ScriviTabellaMuratureMaschi(const std::filesystem::path& cartella, std::vector<std::string>& log);

} // namespace dorarca
