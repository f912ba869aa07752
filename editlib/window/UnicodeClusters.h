#pragma once

/// Has the text core find grapheme clusters by the full Unicode rules, as Qt knows them.
void UseUnicodeClusters();
