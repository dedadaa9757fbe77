#pragma once
// The outline of every paragraph of the report: ids, parents, captions and
// the "Relazione Minima" marks, with the conditions of each item on the open
// project. The chapters name a paragraph they leave out by its caption here.
#include <string>
#include <vector>

namespace report {

// One paragraph of the report's outline: its id, the id of the paragraph
// it belongs to (0 top level), its caption, and whether a minimal report
// leaves it out.
struct TVoceParagrafo {
    int id = 0;
    int padre = 0;
    std::string didascalia;
    bool minima = false;
};
// The outline in tree order with the paragraphs that apply to the open
// project (the presence flags of the last scan); with `tutti`, every
// paragraph of every branch whatever the project.
std::vector<TVoceParagrafo> SchemaParagrafi(bool tutti);
std::string DidascaliaParagrafo(int id);

} // namespace report
