/*
 * Defines the one global session that session() hands out by reference.
 */
#include "core/state/session.h"

Session GameManager::globalSession;
