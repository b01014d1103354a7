package android.os;

/** Stand-in of a saved-state bundle. */
public class Bundle {}
